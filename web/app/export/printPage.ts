// Prints a page. The shell opens window.open pages as real windows, so there the page writes a child window,
// prints it and closes it; a browser prints from a hidden frame of the page (also the fallback when no window may
// open). The printed page carries no script: it inherits the page's policy, which refuses inline scripts.
import { isDesktopApp } from '@/app/native/bridge';
import { escapeHtml } from './escapeHtml';

const FRAME_PRINT_DELAY_MS = 500;
const CHILD_CLOSE_DELAY_MS = 800;

// A whole printable page: the body's markup under its style.
export function printableHtml(page: { lang: string; title: string; style: string; body: string }): string {
  return `<!DOCTYPE html><html lang="${escapeHtml(page.lang)}"><head><meta charset="UTF-8"><title>${escapeHtml(page.title)}</title><style>${page.style}</style></head><body>${page.body}</body></html>`;
}

export function printPage(html: string, size: { width: number; height: number }): void {
  const child = isDesktopApp() ? window.open('', '_blank', `width=${size.width},height=${size.height},toolbar=0,menubar=0`) : null;
  if (child) {
    printFromChild(child, html);
    return;
  }
  printFromFrame(html, size);
}

function printFromChild(child: Window, html: string): void {
  child.document.open();
  child.document.write(html);
  child.document.close();
  const printAndClose = () => {
    child.focus();
    child.print();
    setTimeout(() => child.close(), CHILD_CLOSE_DELAY_MS);
  };
  if (child.document.readyState === 'complete') printAndClose();
  else child.addEventListener('load', printAndClose, { once: true });
}

function printFromFrame(html: string, size: { width: number; height: number }): void {
  const frame = document.createElement('iframe');
  frame.setAttribute('style', `position:fixed;top:-9999px;left:-9999px;width:${size.width}px;height:${size.height}px;`);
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
