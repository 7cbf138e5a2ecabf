import ExcelJS from 'exceljs';
import * as XLSX from '@e965/xlsx';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { buildCsv } from '@/app/export';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { setCurrentLocale } from '@/i18n';
import { insertBusiness } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { createCategory, listCategories } from './categoryRepository';
import { listProducts } from './productRepository';
import { listUnits } from './unitRepository';
import { importProducts, type ImportContext } from './importProducts';
import { IMPORT_TEMPLATE_HEADERS, IMPORT_TEMPLATE_ROWS } from '../files/importTemplate';
import { readAmount, readProductSpreadsheet } from '../files/readProductSpreadsheet';
import { SPREADSHEET_LIMITS } from '../files/spreadsheetLimits';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
// jsdom has no workers: the reader the worker runs is called in place.
vi.mock('../files/readOffThread', async () => ({ readSpreadsheetOffThread: (await import('../files/readSpreadsheetTable')).readSpreadsheetTable }));

const B = 'biz-1';
let db: DbHandle;

const csvFile = (text: string, name = 'products.csv') => new File([text], name);
const table = (rows: (string | number)[][]) => rows.map((r) => r.join(',')).join('\r\n');

async function context(): Promise<ImportContext> {
  return { businessId: B, categories: await listCategories(B), units: await listUnits() };
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
});

describe('reading spreadsheets', () => {
  it('the template round trip: both rows import, a second import skips both by SKU', async () => {
    await createCategory(B, 'молочные');
    const file = csvFile(buildCsv([...IMPORT_TEMPLATE_HEADERS], IMPORT_TEMPLATE_ROWS), 'import-template-2026-01-01.csv');
    const rows = await readProductSpreadsheet(file);
    expect(rows.map((r) => [r.row, r.name, r.unitShortName, r.salePrice])).toEqual([
      [2, 'Молоко 1л', 'шт', 120],
      [3, 'Хлеб белый', 'шт', 65],
    ]);
    expect(await importProducts(rows, await context())).toEqual([
      { row: 2, name: 'Молоко 1л', status: 'ok' },
      { row: 3, name: 'Хлеб белый', status: 'ok' },
    ]);
    const products = await listProducts(B);
    expect(products.map((p) => [p.name, p.unitId, p.categoryId !== null, p.barcode])).toEqual([
      ['Молоко 1л', 'unit_pcs', true, '4600123456782'],
      ['Хлеб белый', 'unit_pcs', false, null],
    ]);
    expect(await importProducts(rows, await context())).toEqual([
      { row: 2, name: 'Молоко 1л', status: 'skip', reason: 'SKU «MLK-0001» уже существует' },
      { row: 3, name: 'Хлеб белый', status: 'skip', reason: 'SKU «BRD-0001» уже существует' },
    ]);
  });

  it('English headers, units in any interface language, decimal commas, spreadsheet row numbers', async () => {
    const text = 'name;price;unit;cost\r\nSugar;"120,50";kg;80\r\n;;;\r\nSalt;45;кг;x\r\nRice;0;шт;1\r\nTea;10;pcs;1\r\nTea 2;11;pcs;1';
    const rows = await readProductSpreadsheet(csvFile(text));
    expect(rows.map((r) => [r.row, r.name, r.salePrice])).toEqual([
      [2, 'Sugar', 120.5],
      [4, 'Salt', 45],
      [5, 'Rice', 0],
      [6, 'Tea', 10],
      [7, 'Tea 2', 11],
    ]);
    const results = await importProducts(rows, await context());
    expect(results.map((r) => [r.row, r.status, r.reason])).toEqual([
      [2, 'ok', undefined],
      [4, 'error', '«Цена закупки»: не число'],
      [5, 'error', 'Цена продажи = 0'],
      [6, 'ok', undefined],
      [7, 'ok', undefined],
    ]);
    expect((await listProducts(B)).map((p) => [p.name, p.unitId])).toEqual([
      ['Sugar', 'unit_kg'],
      ['Tea', 'unit_pcs'],
      ['Tea 2', 'unit_pcs'],
    ]);
  });

  it('two rows with one SKU or one barcode in a file: the first is imported, the second skipped', async () => {
    const text = table([['Название', 'SKU', 'Штрихкод', 'Цена продажи'], ['A', 'S1', '', 1], ['B', 'S1', '', 1], ['C', '', '46001234', 1], ['D', '', '46001234', 1], ['E', '', '4600123456789', 1]]);
    const results = await importProducts(await readProductSpreadsheet(csvFile(text)), await context());
    expect(results.map((r) => [r.name, r.status, r.reason])).toEqual([
      ['A', 'ok', undefined],
      ['B', 'skip', 'SKU «S1» уже существует'],
      ['C', 'error', 'Штрихкод «46001234»: неверная контрольная цифра'],
      ['D', 'error', 'Штрихкод «46001234»: неверная контрольная цифра'],
      ['E', 'error', 'Штрихкод «4600123456789»: неверная контрольная цифра'],
    ]);
  });

  it('reads XLS and XLSX written by real spreadsheet writers', async () => {
    const sheet = [['Название*', 'Цена продажи*', 'Цена закупки'], ['Milk', 120.5, 80], ['Bread', '65', 35]];
    const workbook = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(workbook, XLSX.utils.aoa_to_sheet(sheet), 'Sheet1');
    const xls = XLSX.write(workbook, { bookType: 'xls', type: 'array' }) as ArrayBuffer;
    const book = new ExcelJS.Workbook();
    const ws = book.addWorksheet('Products');
    ws.addRow([]);
    for (const row of sheet) ws.addRow(row);
    const xlsx = await book.xlsx.writeBuffer();
    for (const [bytes, name, firstRow] of [[xls, 'p.xls', 2], [xlsx, 'p.xlsx', 3]] as const) {
      const rows = await readProductSpreadsheet(new File([bytes], name));
      expect(rows.map((r) => [r.row, r.name, r.salePrice, r.purchasePrice]), name).toEqual([
        [firstRow, 'Milk', 120.5, 80],
        [firstRow + 1, 'Bread', 65, 35],
      ]);
    }
  });

  const READ_FAILED = 'Не удалось прочитать файл. Проверьте формат (CSV или Excel).';
  const EMPTY_FILE = 'Файл пустой или не содержит данных';
  const MISSING_COLUMNS = 'В файле нет столбцов «Название» и «Цена продажи». Скачайте шаблон и заполните его.';
  const rowsPastLimit = () => csvFile(table([['Название', 'Цена продажи'], ...Array.from({ length: SPREADSHEET_LIMITS.rows + 1 }, (_, i) => [`P${i}`, 1])]));

  it.each([
    ['a header row only', csvFile('Название,Цена продажи\r\n'), EMPTY_FILE],
    ['an empty file', csvFile(''), EMPTY_FILE],
    ['no name column', csvFile('SKU,Цена продажи\r\nA,1'), MISSING_COLUMNS],
    ['no sale price column', csvFile('Название,SKU\r\nA,1'), MISSING_COLUMNS],
    ['a picture', new File([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3])], 'photo.png'), READ_FAILED],
    ['a broken workbook', new File([new Uint8Array([0x50, 0x4b, 3, 4, 9, 9, 9, 9])], 'broken.xlsx'), READ_FAILED],
    ['a sheet past the row limit', rowsPastLimit(), 'В листе больше 50\u00a0000 строк. Разбейте его на несколько файлов.'],
  ])('%s gives a clear message and creates nothing', async (_name, file, message) => {
    await expect(readProductSpreadsheet(file)).rejects.toThrow(message);
    expect(await listProducts(B)).toEqual([]);
  });

  it('names the problem in the interface language', async () => {
    setCurrentLocale('en');
    try {
      await expect(readProductSpreadsheet(csvFile('SKU,Цена продажи\r\nA,1'))).rejects.toThrow('The file has no "Name" and "Sale price" columns. Download the template and fill it in.');
      await expect(readProductSpreadsheet(rowsPastLimit())).rejects.toThrow('The sheet has more than 50\u00a0000 rows. Split it into several files.');
    } finally {
      setCurrentLocale('ru');
    }
  });

  it('a failing batch is reported row by row and the batches before it stay written', async () => {
    const header = ['Название', 'Цена продажи'];
    const rows = Array.from({ length: 1200 }, (_, i) => [`P${i}`, 1]);
    const parsed = await readProductSpreadsheet(csvFile(table([header, ...rows])));
    await db.execute("CREATE TRIGGER refuse BEFORE INSERT ON products WHEN NEW.name = 'P700' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const progress: number[] = [];
    const results = await importProducts(parsed, await context(), (done) => progress.push(done));
    expect(progress).toEqual([500, 1000, 1200]);
    expect(results.filter((r) => r.status === 'ok')).toHaveLength(700);
    expect(results.find((r) => r.name === 'P600')).toEqual({ row: 602, name: 'P600', status: 'error', reason: 'disk full' });
    expect((await db.select<{ n: number }>('SELECT COUNT(*) AS n FROM products'))[0].n).toBe(700);
  });

  it('a batch of 500 rows takes as many round trips as one of 5', async () => {
    const header = ['Название', 'SKU', 'Цена продажи'];
    const parsed = async (count: number) => readProductSpreadsheet(csvFile(table([header, ...Array.from({ length: count }, (_, i) => [`P${count}-${i}`, `S${count}-${i}`, 1])])));
    const [few, many] = [await parsed(5), await parsed(500)];
    const trips = await roundTripsOf(async () => importProducts(few, await context()));
    let results: Awaited<ReturnType<typeof importProducts>> = [];
    expect(await roundTripsOf(async () => (results = await importProducts(many, await context())))).toBe(trips);
    expect(results.every((r) => r.status === 'ok')).toBe(true);
    expect(await db.select("SELECT COUNT(*) AS n, MAX(sku) AS last FROM products WHERE sku LIKE 'S500-%'")).toEqual([{ n: 500, last: 'S500-99' }]);
  });

  it.each([
    ['12,50', 12.5],
    ['1 234,5', 1234.5],
    ['1,234.5', 1234.5],
    ['', 0],
    [' 7 ', 7],
    ['abc', Number.NaN],
    ['12abc', Number.NaN],
  ])('readAmount(%j) is %d', (cell, value) => {
    expect(readAmount(cell)).toBe(value);
  });
});
