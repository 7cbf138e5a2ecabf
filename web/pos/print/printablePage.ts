// The small printable page around a receipt or report text: 72 mm of monospaced text on an 80 mm roll.
// Its own script opens the print dialog once loaded and closes the window after it.
function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const STYLE = [
  '*{box-sizing:border-box;margin:0;padding:0}',
  "body{font-family:'Courier New',Courier,monospace;font-size:12px;line-height:1.5;width:72mm;padding:4mm;color:#000;background:#fff}",
  'pre{white-space:pre-wrap;word-break:break-all;font:inherit}',
  '@media print{@page{margin:0;size:80mm auto}body{width:72mm}}',
].join('');

const SELF_PRINT = '<script>window.addEventListener("load",function(){window.print();setTimeout(function(){window.close()},800)})</script>';

export function buildPrintablePage(lang: string, title: string, text: string): string {
  return `<!DOCTYPE html><html lang="${lang}"><head><meta charset="UTF-8"><title>${escapeHtml(title)}</title><style>${STYLE}</style></head><body><pre>${escapeHtml(text)}</pre>${SELF_PRINT}</body></html>`;
}
