// The page printed for a stock document: its printable area's markup under a fixed print style.
import { printableHtml, printPage } from '@/app/export';

const PRINT_STYLE = `
body { font-family: Arial, sans-serif; font-size: 13px; color: #000; padding: 24px; margin: 0; }
h1, h2 { font-size: 16px; margin: 0 0 4px; }
table { width: 100%; border-collapse: collapse; margin-top: 16px; }
th { text-align: left; font-size: 11px; border-bottom: 2px solid #000; padding: 4px 6px; }
td { font-size: 12px; border-bottom: 1px solid #ddd; padding: 4px 6px; }
.right { text-align: right; }
.meta { display: grid; grid-template-columns: 1fr 1fr; gap: 8px 24px; border-top: 1px solid #ddd; border-bottom: 1px solid #ddd; padding: 8px 0; margin-top: 12px; }
.meta-label { font-size: 10px; color: #666; text-transform: uppercase; }
.meta-value { font-weight: 600; }
.signatures { display: flex; gap: 48px; margin-top: 32px; }
.signature { flex: 1; }
.signature-line { border-bottom: 1px solid #000; margin-top: 40px; }
`;

const DOCUMENT_WINDOW = { width: 800, height: 600 };

export function printPageHtml(lang: string, title: string, bodyHtml: string): string {
  return printableHtml({ lang, title, style: PRINT_STYLE, body: bodyHtml });
}

// Prints the document through the one printing path of the page (a window of its own in the shell).
export function printDocumentPage(lang: string, title: string, bodyHtml: string): void {
  printPage(printPageHtml(lang, title, bodyHtml), DOCUMENT_WINDOW);
}
