import type { jsPDF } from 'jspdf';
import { lineTotal } from '@/app/money';
import { downloadBlob } from '@/app/export/downloadBlob';
import { exportFileName } from '@/app/export/exportDate';
import { PDF_FONT_FAMILY, loadPdfFonts, registerPdfFonts } from '@/app/export/pdfFonts';
import { loadPdfLibrary, newPdf } from '@/app/export/tablePdf';
import { formatNumber, formatQuantity, translate as t } from '@/i18n';

export interface StockDocumentItem {
  name: string;
  sku?: string;
  batchNumber?: string;
  qty: number;
  quantityLabel?: string;
  price: number;
}

export interface StockDocumentInput {
  title: string;
  documentNumber: string;
  date: string;
  organization: string;
  warehouse: string;
  targetWarehouse?: string;
  counterparty?: string;
  note?: string;
  items: StockDocumentItem[];
  total: number;
}

const MARGIN = 40;
const FIELD_ROW = 32;
type Rgb = [number, number, number];
const INK: Rgb = [30, 30, 30];

// Anything but letters (of any script), digits, "-" and "_" becomes "_", so the Cyrillic prefix stays.
export function stockDocumentFileName(documentNumber: string, now?: Date): string {
  return exportFileName(documentNumber.replace(/[^\p{L}\p{N}_-]/gu, '_'), 'pdf', now);
}

// Top of the signature block, or null when it does not fit under the table on the same page.
export function signatureBlockTop(tableFinalY: number | undefined, pageHeight: number): number | null {
  const top = (tableFinalY ?? pageHeight - 100) + 36;
  return top + 60 < pageHeight ? top : null;
}

function headerFields(input: StockDocumentInput): [string, string][] {
  const fields: [string, string | undefined][] = [
    [t('stock.document.organization', 'Organization'), input.organization],
    [input.targetWarehouse ? t('stock.form.from', 'From warehouse') : t('stock.table.warehouse', 'Warehouse'), input.warehouse],
    [t('stock.form.to', 'To warehouse'), input.targetWarehouse],
    [t('stock.document.counterparty', 'Counterparty'), input.counterparty],
    [t('stock.table.note', 'Note'), input.note],
  ];
  return fields.filter((f): f is [string, string] => f[1] !== undefined && f[1] !== '');
}

function rule(doc: jsPDF, y: number, width: number): void {
  doc.setDrawColor(210, 215, 220);
  doc.setLineWidth(0.5);
  doc.line(MARGIN, y, MARGIN + width, y);
}

function setText(doc: jsPDF, style: 'normal' | 'bold', size: number, colour: Rgb | number): void {
  doc.setFont(PDF_FONT_FAMILY, style);
  doc.setFontSize(size);
  if (typeof colour === 'number') doc.setTextColor(colour);
  else doc.setTextColor(...colour);
}

export async function drawStockDocument(doc: jsPDF, input: StockDocumentInput): Promise<void> {
  const { autoTable } = await loadPdfLibrary();
  const pageWidth = doc.internal.pageSize.getWidth();
  const pageHeight = doc.internal.pageSize.getHeight();
  const width = pageWidth - 2 * MARGIN;
  const columnWidth = width / 2 - 12;
  let y = 48;

  setText(doc, 'bold', 15, INK);
  doc.text(input.title, MARGIN, y);
  y += 18;
  setText(doc, 'normal', 9, [110, 110, 110]);
  doc.text(`№ ${input.documentNumber}   ${input.date}`, MARGIN, y);
  y += 20;
  rule(doc, y, width);
  y += 14;

  const fields = headerFields(input);
  fields.forEach(([label, value], k) => {
    const x = k % 2 === 0 ? MARGIN : MARGIN + width / 2 + 12;
    const top = y + Math.floor(k / 2) * FIELD_ROW;
    setText(doc, 'normal', 8, [130, 130, 130]);
    doc.text(doc.splitTextToSize(label.toUpperCase(), columnWidth), x, top);
    setText(doc, 'bold', 9.5, INK);
    doc.text(doc.splitTextToSize(value, columnWidth), x, top + 11);
  });
  y += Math.ceil(fields.length / 2) * FIELD_ROW + 6;
  rule(doc, y, width);
  y += 10;

  autoTable(doc, {
    startY: y,
    head: [
      [
        '#',
        t('stock.table.product', 'Product'),
        t('stock.document.sku', 'SKU'),
        t('stock.document.batch', 'Batch'),
        t('stock.table.qty', 'Qty'),
        t('stock.table.price', 'Price'),
        t('stock.table.sum', 'Amount'),
      ],
    ],
    body: input.items.map((item, i) => [
      String(i + 1),
      item.name,
      item.sku || '—',
      item.batchNumber || '—',
      item.quantityLabel ?? formatQuantity(item.qty),
      formatNumber(item.price, 2),
      formatNumber(lineTotal(item.price, item.qty), 2),
    ]),
    foot: [['', '', '', '', '', t('stock.document.total', 'Total'), formatNumber(input.total, 2)]],
    showFoot: 'lastPage',
    margin: { left: MARGIN, right: MARGIN, top: 44 },
    styles: { font: PDF_FONT_FAMILY, fontStyle: 'normal', fontSize: 8, textColor: INK, lineColor: [220, 225, 230], lineWidth: 0.4 },
    headStyles: { fontStyle: 'bold', fontSize: 8, fillColor: [59, 130, 246], textColor: 255 },
    alternateRowStyles: { fillColor: [248, 250, 252] },
    footStyles: { fontStyle: 'bold', fontSize: 9, fillColor: [240, 245, 255], textColor: INK },
    columnStyles: {
      0: { cellWidth: 20, halign: 'center' },
      1: { cellWidth: 'auto' },
      2: { cellWidth: 52 },
      3: { cellWidth: 52 },
      4: { cellWidth: 60, halign: 'right' },
      5: { cellWidth: 58, halign: 'right' },
      6: { cellWidth: 64, halign: 'right' },
    },
    didDrawPage: (data) => {
      if (data.pageNumber <= 1) return;
      setText(doc, 'normal', 8, 150);
      doc.text(`${input.title} — № ${input.documentNumber} ${t('stock.document.continued', '(continued)')}`, MARGIN, 30);
    },
  });

  const finalY = (doc as jsPDF & { lastAutoTable?: { finalY?: number } }).lastAutoTable?.finalY;
  const top = signatureBlockTop(finalY, pageHeight);
  if (top === null) return;
  const lineEnd = width / 2 - 20;
  for (const [x, caption] of [
    [MARGIN, t('stock.document.releasedBy', 'Released by')],
    [MARGIN + width / 2 + 12, t('stock.document.acceptedBy', 'Accepted by')],
  ] as const) {
    setText(doc, 'normal', 8, [110, 110, 110]);
    doc.text(caption, x, top);
    doc.setDrawColor(150);
    doc.line(x, top + 30, x + lineEnd, top + 30);
    setText(doc, 'normal', 7.5, 150);
    doc.text(t('stock.document.signature', 'Signature'), x, top + 40);
  }
}

export async function exportStockDocumentPdf(input: StockDocumentInput): Promise<void> {
  const fonts = await loadPdfFonts();
  const doc = await newPdf('portrait');
  registerPdfFonts(doc, fonts);
  await drawStockDocument(doc, input);
  downloadBlob(doc.output('blob'), stockDocumentFileName(input.documentNumber));
}
