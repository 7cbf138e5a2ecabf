import type { jsPDF } from 'jspdf';
import { downloadBlob } from './downloadBlob';
import { exportFileName } from './exportDate';
import { PDF_FONT_FAMILY, loadPdfFonts, registerPdfFonts } from './pdfFonts';
import { formatQuantity } from '@/i18n';
import type { CellValue, TableRows } from './types';

const MARGIN = 40;

export function longRussianDate(now: Date = new Date()): string {
  return new Intl.DateTimeFormat('ru-RU', { day: '2-digit', month: 'long', year: 'numeric' }).format(now);
}

// A number cell reads as the screens show numbers ("12 400,5").
function cellText(cell: CellValue): string {
  if (cell === null || cell === undefined) return '';
  return typeof cell === 'number' ? formatQuantity(cell) : String(cell);
}

export async function drawTablePdf(doc: jsPDF, title: string, headers: readonly string[], rows: TableRows, now?: Date): Promise<void> {
  const { autoTable } = await loadPdfLibrary();
  doc.setFont(PDF_FONT_FAMILY, 'bold');
  doc.setFontSize(14);
  doc.setTextColor(0);
  doc.text(title, MARGIN, 40);
  doc.setFont(PDF_FONT_FAMILY, 'normal');
  doc.setFontSize(9);
  doc.setTextColor(120);
  doc.text(longRussianDate(now), MARGIN, 56);
  autoTable(doc, {
    startY: 72,
    head: [headers.map(String)],
    body: rows.map((row) => row.map(cellText)),
    margin: { left: MARGIN, right: MARGIN },
    styles: { font: PDF_FONT_FAMILY, fontStyle: 'normal', fontSize: 8.5, lineColor: [226, 232, 240], lineWidth: 0.5 },
    headStyles: { font: PDF_FONT_FAMILY, fontStyle: 'bold', fontSize: 9, fillColor: [59, 130, 246], textColor: 255 },
    alternateRowStyles: { fillColor: [248, 250, 252] },
  });
}

// The PDF libraries load on first use.
export async function loadPdfLibrary() {
  const [{ jsPDF }, { autoTable }] = await Promise.all([import('jspdf'), import('jspdf-autotable')]);
  return { jsPDF, autoTable };
}

export async function newPdf(orientation: 'portrait' | 'landscape'): Promise<jsPDF> {
  const { jsPDF } = await loadPdfLibrary();
  return new jsPDF({ orientation, unit: 'pt', format: 'a4' });
}

export async function exportTablePdf(baseName: string, headers: readonly string[], rows: TableRows, title?: string): Promise<void> {
  const fonts = await loadPdfFonts();
  const doc = await newPdf('landscape');
  registerPdfFonts(doc, fonts);
  await drawTablePdf(doc, title || baseName, headers, rows);
  downloadBlob(doc.output('blob'), exportFileName(baseName, 'pdf'));
}
