// Reads the first sheet of a CSV, XLS or XLSX file (in a worker) into import rows. Row numbers are those the user sees
// in the spreadsheet (the header is row 1).
import { InputError } from '@/db/inputError';
import { parseTypedNumber } from '@/i18n/typedNumber';
import { SpreadsheetReadError } from './spreadsheetErrors';
import { readSpreadsheetOffThread } from './readOffThread';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';
import { spreadsheetProblemText } from './spreadsheetProblemText';
import type { Cell } from './readSpreadsheetTable';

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
  if (table.length < 2) throw new SpreadsheetReadError('emptyFile');
  const columns = columnsOf(table[0]);
  if (columns.name === undefined || columns.salePrice === undefined) throw new SpreadsheetReadError('missingColumns');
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
  if (rows.length === 0) throw new SpreadsheetReadError('emptyFile');
  return rows;
}

function readBytes(file: Blob): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result as ArrayBuffer));
    reader.onerror = () => reject(new SpreadsheetReadError('readFailed'));
    reader.readAsArrayBuffer(file);
  });
}

// Refuses a file it cannot read with an input error whose message is the text to show, in the interface language.
export async function readProductSpreadsheet(file: Blob & { name?: string }): Promise<ImportRow[]> {
  try {
    if (file.size > SPREADSHEET_LIMITS.uncompressedBytes) throw new SpreadsheetReadError('tooLarge');
    const sheet = await readSpreadsheetOffThread(file.name ?? '', await readBytes(file));
    return toImportRows(sheet.table, sheet.firstRow);
  } catch (error) {
    const problem = error instanceof SpreadsheetReadError ? error.problem : 'readFailed';
    throw new InputError({ field: 'file', message: spreadsheetProblemText(problem) });
  }
}
