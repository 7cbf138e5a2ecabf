// The small printable page around a receipt or report text: 72 mm of monospaced text on an 80 mm roll.
import { escapeHtml, printableHtml } from '@/app/export';

const STYLE = [
  '*{box-sizing:border-box;margin:0;padding:0}',
  "body{font-family:'Courier New',Courier,monospace;font-size:12px;line-height:1.5;width:72mm;padding:4mm;color:#000;background:#fff}",
  'pre{white-space:pre-wrap;word-break:break-all;font:inherit}',
  '@media print{@page{margin:0;size:80mm auto}body{width:72mm}}',
].join('');

export function buildPrintablePage(lang: string, title: string, text: string): string {
  return printableHtml({ lang, title, style: STYLE, body: `<pre>${escapeHtml(text)}</pre>` });
}
