import { downloadBlob } from './downloadBlob';
import { exportFileName } from './exportDate';
import type { CellValue, TableRows } from './types';

// Text that a spreadsheet would otherwise read as a formula gets a leading apostrophe, also when spaces,
// no-break spaces or a full-width equals sign come first.
const FORMULA_START = /^[ \u00a0]*[=+\-@\t\r\uff1d]/;
// A spreadsheet opening the file with another separator (semicolon, tab, space) or quote handling starts a cell
// after any of these inside a text too, so a formula sign there gets its apostrophe as well.
const INNER_FORMULA_START = /([,;\t \u00a0\r\n"][ \u00a0"]*)([=+\-@\uff1d])/g;
// ";" too: spreadsheets of locales with a decimal comma (ru-RU among them) split cells at it.
const NEEDS_QUOTES = /[",;\n\r]/;

function neutralizeFormulas(text: string): string {
  const inner = text.replace(INNER_FORMULA_START, "$1'$2");
  return FORMULA_START.test(inner) ? `'${inner}` : inner;
}

export function csvCell(value: CellValue): string {
  if (value === null || value === undefined) return '';
  const text = typeof value === 'string' ? neutralizeFormulas(value) : String(value);
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// Byte-order mark, then the header line and one line per row, joined by CR LF.
export function buildCsv(headers: readonly string[], rows: TableRows): string {
  const lines = [headers, ...rows].map((cells) => cells.map(csvCell).join(','));
  return `\uFEFF${lines.join('\r\n')}`;
}

export function exportCsv(baseName: string, headers: readonly string[], rows: TableRows): void {
  const blob = new Blob([buildCsv(headers, rows)], { type: 'text/csv;charset=utf-8;' });
  downloadBlob(blob, exportFileName(baseName, 'csv'));
}
