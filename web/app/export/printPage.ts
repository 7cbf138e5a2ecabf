// Prints a page. The shell opens window.open pages as real windows, so there a child window prints and closes
// itself (the page's own script); a browser prints from a hidden frame of the page (also the fallback when no
// window may open).
import { isDesktopApp } from '@/app/native/bridge';
import { escapeHtml } from './escapeHtml';

const FRAME_PRINT_DELAY_MS = 500;

const SELF_PRINT = '<script>window.addEventListener("load",function(){window.print();setTimeout(function(){window.close()},800)})</script>';

// A whole printable page: the body's markup under its style; in a window of its own it prints and closes itself.
export function printableHtml(page: { lang: string; title: string; style: string; body: string }): string {
  return `<!DOCTYPE html><html lang="${escapeHtml(page.lang)}"><head><meta charset="UTF-8"><title>${escapeHtml(page.title)}</title><style>${page.style}</style></head><body>${page.body}${SELF_PRINT}</body></html>`;
}

export function printPage(html: string, size: { width: number; height: number }): void {
  const child = isDesktopApp() ? window.open('', '_blank', `width=${size.width},height=${size.height},toolbar=0,menubar=0`) : null;
  if (child) {
    child.document.open();
    child.document.write(html);
    child.document.close();
    return;
  }
  printFromFrame(html, size);
}

function printFromFrame(html: string, size: { width: number; height: number }): void {
  const frame = document.createElement('iframe');
  frame.setAttribute('style', `position:fixed;top:-9999px;left:-9999px;width:${size.width}px;height:${size.height}px;`);
  // The frame is printed from here; its own script must not print or close it too.
  frame.setAttribute('sandbox', 'allow-same-origin allow-modals');
  document.body.appendChild(frame);
  const frameDocument = frame.contentDocument;
  frameDocument?.open();
  frameDocument?.write(html);
  frameDocument?.close();
  setTimeout(() => {
    frame.contentWindow?.print();
    frame.remove();
  }, FRAME_PRINT_DELAY_MS);
}
