// Prints a printable page. The shell opens window.open pages as real windows, so there a child window
// prints and closes itself; a browser prints from a hidden frame of the page (also the fallback when no
// window may open).
import { isDesktopApp } from '@/app/native/bridge';

const FRAME_PRINT_DELAY_MS = 500;

export function printPage(html: string, height: number): void {
  const child = isDesktopApp() ? window.open('', '_blank', `width=340,height=${height},toolbar=0,menubar=0`) : null;
  if (child) {
    child.document.open();
    child.document.write(html);
    child.document.close();
    return;
  }
  printFromFrame(html, height);
}

function printFromFrame(html: string, height: number): void {
  const frame = document.createElement('iframe');
  frame.setAttribute('style', `position:fixed;top:-9999px;left:-9999px;width:340px;height:${height}px;`);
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
