import { downloadBlob } from './downloadBlob';
import { exportFileName } from './exportDate';
import type { TableRows } from './types';

export const XLSX_SHEET_NAME = 'Данные';
export const XLSX_MIME = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';
const MAX_COLUMN_WIDTH = 50;

// Every cell as text, numbers included.
export function toTextGrid(headers: readonly string[], rows: TableRows): string[][] {
  return [headers.map(String), ...rows.map((row) => row.map((cell) => (cell === null || cell === undefined ? '' : String(cell))))];
}

// Per column: the longest of its texts plus 2, at most 50 characters.
export function columnWidths(grid: string[][]): number[] {
  const count = Math.max(0, ...grid.map((row) => row.length));
  return Array.from({ length: count }, (_, c) =>
    Math.min(MAX_COLUMN_WIDTH, Math.max(0, ...grid.map((row) => (row[c] ?? '').length)) + 2),
  );
}

export async function buildXlsx(headers: readonly string[], rows: TableRows): Promise<ArrayBuffer> {
  const grid = toTextGrid(headers, rows);
  // The spreadsheet library loads on first use.
  const { default: ExcelJS } = await import('exceljs');
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(XLSX_SHEET_NAME);
  sheet.columns = columnWidths(grid).map((width) => ({ width, style: { numFmt: '@' } }));
  sheet.addRows(grid);
  return (await workbook.xlsx.writeBuffer()) as ArrayBuffer;
}

export async function exportXlsx(baseName: string, headers: readonly string[], rows: TableRows): Promise<void> {
  const buffer = await buildXlsx(headers, rows);
  downloadBlob(new Blob([buffer], { type: XLSX_MIME }), exportFileName(baseName, 'xlsx'));
}
