// Reads the first sheet of a CSV, XLS or XLSX file into import rows. Row numbers are those the user sees
// in the spreadsheet (the header is row 1).
import { parseTypedNumber } from '@/i18n/typedNumber';

export interface ImportRow {
  row: number;
  name: string;
  sku: string;
  barcode: string;
  description: string;
  categoryName: string;
  unitShortName: string;
  // NaN where the cell holds something that is not a number.
  purchasePrice: number;
  salePrice: number;
  minStock: number;
}

export const READ_FAILED = 'Не удалось прочитать файл. Проверьте формат (CSV или Excel).';
export const EMPTY_FILE = 'Файл пустой или не содержит данных';
export const MISSING_COLUMNS = 'В файле нет столбцов «Название» и «Цена продажи». Скачайте шаблон и заполните его.';

export class SpreadsheetReadError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'SpreadsheetReadError';
  }
}

type Field = 'name' | 'sku' | 'barcode' | 'description' | 'category' | 'unit' | 'purchasePrice' | 'salePrice' | 'minStock';

const ALIASES: Record<Field, readonly string[]> = {
  name: ['название*', 'название', 'name'],
  sku: ['sku'],
  barcode: ['штрихкод', 'barcode', 'ean'],
  description: ['описание', 'description'],
  category: ['категория', 'category'],
  unit: ['единица (шт/кг/г/л/м/кор/уп)', 'единица', 'unit'],
  purchasePrice: ['цена закупки', 'purchase_price', 'cost'],
  salePrice: ['цена продажи*', 'цена продажи', 'sale_price', 'price'],
  minStock: ['мин. остаток', 'min_stock', 'min_qty'],
};

type Cell = string | number | boolean | null | undefined;

const cellText = (cell: Cell) => (cell === null || cell === undefined ? '' : String(cell)).trim();

// "12,50", "1 234.5" and "120" are numbers; an empty cell is 0; any other text is not a number.
export function readAmount(cell: Cell): number {
  if (typeof cell === 'number') return cell;
  return parseTypedNumber(cellText(cell)) ?? 0;
}

function columnsOf(header: readonly Cell[]): Partial<Record<Field, number>> {
  const texts = header.map((cell) => cellText(cell).toLowerCase());
  const columns: Partial<Record<Field, number>> = {};
  for (const field of Object.keys(ALIASES) as Field[]) {
    for (const alias of ALIASES[field]) {
      const index = texts.indexOf(alias);
      if (index >= 0) {
        columns[field] = index;
        break;
      }
    }
  }
  return columns;
}

// `firstRow` is the spreadsheet row number of table[0].
export function toImportRows(table: readonly (readonly Cell[])[], firstRow = 1): ImportRow[] {
  if (table.length < 2) throw new SpreadsheetReadError(EMPTY_FILE);
  const columns = columnsOf(table[0]);
  if (columns.name === undefined || columns.salePrice === undefined) throw new SpreadsheetReadError(MISSING_COLUMNS);
  const text = (cells: readonly Cell[], field: Field) => (columns[field] === undefined ? '' : cellText(cells[columns[field]]));
  const amount = (cells: readonly Cell[], field: Field) => (columns[field] === undefined ? 0 : readAmount(cells[columns[field]]));
  const rows: ImportRow[] = [];
  table.slice(1).forEach((cells, i) => {
    const name = text(cells, 'name');
    if (name === '') return;
    rows.push({
      row: firstRow + 1 + i,
      name,
      sku: text(cells, 'sku'),
      barcode: text(cells, 'barcode'),
      description: text(cells, 'description'),
      categoryName: text(cells, 'category'),
      unitShortName: columns.unit === undefined ? 'шт' : text(cells, 'unit'),
      purchasePrice: amount(cells, 'purchasePrice'),
      salePrice: amount(cells, 'salePrice'),
      minStock: amount(cells, 'minStock'),
    });
  });
  if (rows.length === 0) throw new SpreadsheetReadError(EMPTY_FILE);
  return rows;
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

async function readCsv(bytes: Uint8Array): Promise<{ table: Cell[][]; firstRow: number }> {
  const { default: Papa } = await import('papaparse');
  const parsed = Papa.parse<string[]>(decodeText(bytes).replace(/^\ufeff/, ''), { skipEmptyLines: false });
  if (parsed.errors.some((e) => e.type === 'Quotes')) throw new SpreadsheetReadError(READ_FAILED);
  return { table: parsed.data, firstRow: 1 };
}

async function readWorkbook(bytes: Uint8Array): Promise<{ table: Cell[][]; firstRow: number }> {
  const XLSX = await import('@e965/xlsx');
  const book = XLSX.read(bytes, { type: 'array', dense: true });
  const sheet = book.Sheets[book.SheetNames[0]];
  if (!sheet || !sheet['!ref']) return { table: [], firstRow: 1 };
  const start = XLSX.utils.decode_range(sheet['!ref']).s.r;
  const table = XLSX.utils.sheet_to_json<Cell[]>(sheet, { header: 1, defval: '', blankrows: true, raw: true });
  return { table, firstRow: start + 1 };
}

function readBytes(file: Blob): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result as ArrayBuffer));
    reader.onerror = () => reject(new SpreadsheetReadError(READ_FAILED));
    reader.readAsArrayBuffer(file);
  });
}

export async function readProductSpreadsheet(file: Blob & { name?: string }): Promise<ImportRow[]> {
  const bytes = await readBytes(file);
  const kind = kindOf(file.name ?? '', bytes);
  if (!kind) throw new SpreadsheetReadError(READ_FAILED);
  let sheet: { table: Cell[][]; firstRow: number };
  try {
    sheet = kind === 'csv' ? await readCsv(bytes) : await readWorkbook(bytes);
  } catch (error) {
    if (error instanceof SpreadsheetReadError) throw error;
    throw new SpreadsheetReadError(READ_FAILED);
  }
  return toImportRows(sheet.table, sheet.firstRow);
}
