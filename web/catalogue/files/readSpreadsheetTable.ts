// Reads the first sheet of a CSV, XLS or XLSX file into a table of cells, within the import's limits. Runs in
// the spreadsheet worker, off the page's thread.
import { SpreadsheetReadError } from './spreadsheetErrors';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';
import { checkSpan, checkZipLimits } from './zipLimits';

export type Cell = string | number | boolean | null | undefined;

export interface SpreadsheetTable {
  table: Cell[][];
  // The spreadsheet row number of table[0].
  firstRow: number;
}

type Kind = 'csv' | 'xls' | 'xlsx';

function kindOf(name: string, bytes: Uint8Array): Kind | null {
  if (bytes[0] === 0x50 && bytes[1] === 0x4b) return 'xlsx';
  if (bytes[0] === 0xd0 && bytes[1] === 0xcf && bytes[2] === 0x11 && bytes[3] === 0xe0) return 'xls';
  const extension = name.toLowerCase().split('.').pop();
  if (extension === 'csv' || extension === 'txt') return 'csv';
  return null;
}

// UTF-8 (with or without a byte-order mark), else the Cyrillic Windows code page older Excel writes.
function decodeText(bytes: Uint8Array): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1251').decode(bytes);
  }
}

// One row past the limit is read, so a sheet past it is told apart from one that just fills it.
const ROWS_READ = SPREADSHEET_LIMITS.rows + 2;

async function readCsv(bytes: Uint8Array): Promise<SpreadsheetTable> {
  const { default: Papa } = await import('papaparse');
  const parsed = Papa.parse<string[]>(decodeText(bytes).replace(/^\ufeff/, ''), { skipEmptyLines: false, preview: ROWS_READ });
  if (parsed.errors.some((e) => e.type === 'Quotes')) throw new SpreadsheetReadError('readFailed');
  checkSpan({ rows: parsed.data.length, columns: Math.max(0, ...parsed.data.map((row) => row.length)) });
  return { table: parsed.data, firstRow: 1 };
}

async function readWorkbook(bytes: Uint8Array): Promise<SpreadsheetTable> {
  const XLSX = await import('@e965/xlsx');
  // The range comes from the cells read, not from the dimension the file declares.
  const book = XLSX.read(bytes, { type: 'array', dense: true, sheetRows: ROWS_READ, nodim: true });
  const sheet = book.Sheets[book.SheetNames[0]];
  if (!sheet || !sheet['!ref']) return { table: [], firstRow: 1 };
  const range = XLSX.utils.decode_range(sheet['!ref']);
  checkSpan({ rows: range.e.r - range.s.r + 1, columns: range.e.c - range.s.c + 1 });
  const table = XLSX.utils.sheet_to_json<Cell[]>(sheet, { header: 1, defval: '', blankrows: true, raw: true });
  // The range computed from the cells starts at A1: the header is the first row that holds something.
  const blank = table.findIndex((row) => row.some((cell) => cell !== '' && cell !== null && cell !== undefined));
  const skipped = Math.max(0, blank);
  return { table: table.slice(skipped), firstRow: range.s.r + 1 + skipped };
}

export async function readSpreadsheetTable(name: string, bytes: Uint8Array): Promise<SpreadsheetTable> {
  const kind = kindOf(name, bytes);
  if (!kind) throw new SpreadsheetReadError('readFailed');
  try {
    if (kind === 'csv' || kind === 'xls') {
      if (bytes.length > SPREADSHEET_LIMITS.uncompressedBytes) throw new SpreadsheetReadError('tooLarge');
      return kind === 'csv' ? await readCsv(bytes) : await readWorkbook(bytes);
    }
    await checkZipLimits(bytes);
    return await readWorkbook(bytes);
  } catch (error) {
    if (error instanceof SpreadsheetReadError) throw error;
    throw new SpreadsheetReadError('readFailed');
  }
}
