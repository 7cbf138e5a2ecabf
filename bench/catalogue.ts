// The products screen's list query over 100,000 products with stock in 3 warehouses, through DbHandle beside
// the same SQL on SQLite's own connection; and importing a 10,000-row XLSX beside inserting its rows directly.
import * as XLSX from '@e965/xlsx';
import { performance } from 'node:perf_hooks';
import { listProducts } from '@/catalogue/products/productRepository';
import { importProducts } from '@/catalogue/import/importProducts';
import { toImportRows } from '@/catalogue/import/readProductSpreadsheet';
import { listUnits } from '@/catalogue/units/unitRepository';
import { runMigrations } from '@/db/migrations/runner';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { median, timed } from './support/timing';

const T = '2026-01-01T00:00:00.000Z';
const PRODUCTS = 100_000;
const IMPORT_ROWS = 10_000;
const LIST_SQL =
  'SELECT p.*, COALESCE((SELECT SUM(sl.qty) FROM stock_levels sl WHERE sl.product_id = p.id), 0) AS total_stock, (SELECT COUNT(*) FROM products v WHERE v.parent_id = p.id) AS variant_count FROM products p WHERE p.business_id = ? AND p.parent_id IS NULL ORDER BY p.name';

async function freshDatabase(): Promise<void> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T, T]);
}

function seedCatalogue(): void {
  const database = benchDatabase();
  database.exec('BEGIN');
  for (const w of ['w1', 'w2', 'w3']) database.exec(`INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('${w}', 'b1', '${w}', '${T}', '${T}')`);
  const product = database.prepare('INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)');
  const level = database.prepare('INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)');
  for (let i = 0; i < PRODUCTS; i += 1) {
    product.bind([`p${i}`, 'b1', `Product ${(i * 7919) % PRODUCTS}`, `SKU-${i}`, i % 997, T, T] as never).stepReset();
    for (const w of ['w1', 'w2', 'w3']) level.bind([`p${i}`, w, i % 13, T] as never).stepReset();
  }
  database.exec('COMMIT');
  product.finalize();
  level.finalize();
}

function listDirectly(): number {
  const database = benchDatabase();
  const start = performance.now();
  database.selectObjects(LIST_SQL, ['b1']);
  return performance.now() - start;
}

function workbookRows(): (string | number)[][] {
  const rows: (string | number)[][] = [['Название*', 'SKU', 'Единица', 'Цена закупки', 'Цена продажи*']];
  for (let i = 0; i < IMPORT_ROWS; i += 1) rows.push([`Imported ${i}`, `IMP-${i}`, 'шт', 50 + (i % 10), 100 + (i % 50)]);
  return rows;
}

function insertDirectly(rows: (string | number)[][]): number {
  const database = benchDatabase();
  const start = performance.now();
  const statement = database.prepare(
    'INSERT INTO products (id, business_id, name, sku, unit_id, purchase_price, sale_price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)',
  );
  database.exec('BEGIN');
  rows.slice(1).forEach((r, i) => statement.bind([`d${i}`, 'b1', r[0], r[1], 'unit_pcs', r[3], r[4], T, T] as never).stepReset());
  database.exec('COMMIT');
  statement.finalize();
  return performance.now() - start;
}

const row = (label: string, ms: number, reference: number) =>
  console.log(`${label.padEnd(52)} ${ms.toFixed(0).padStart(6)} ms  ${(reference > 0 ? ms / reference : 0).toFixed(1).padStart(5)}x`);

export async function run(): Promise<void> {
  await freshDatabase();
  seedCatalogue();
  const direct: number[] = [];
  const handle: number[] = [];
  for (let i = 0; i < 3; i += 1) {
    direct.push(listDirectly());
    handle.push(await timed(() => listProducts('b1')));
  }
  console.log(`Products list of ${PRODUCTS.toLocaleString('en')} products, stock in 3 warehouses (median of 3)`);
  row('SQLite directly (reference)', median(direct), median(direct));
  row('listProducts through DbHandle, mapped to records', median(handle), median(direct));

  const sheet = workbookRows();
  const book = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(sheet), 'Sheet1');
  const bytes = XLSX.write(book, { bookType: 'xlsx', type: 'array' }) as ArrayBuffer;
  const imported: number[] = [];
  const inserted: number[] = [];
  for (let i = 0; i < 3; i += 1) {
    await freshDatabase();
    const units = await listUnits();
    imported.push(
      await timed(async () => {
        const parsed = XLSX.read(new Uint8Array(bytes), { type: 'array', dense: true });
        const table = XLSX.utils.sheet_to_json<(string | number)[]>(parsed.Sheets[parsed.SheetNames[0]], { header: 1, defval: '', raw: true });
        await importProducts(toImportRows(table), { businessId: 'b1', categories: [], units });
      }),
    );
    await freshDatabase();
    inserted.push(insertDirectly(sheet));
  }
  console.log(`Import of a ${IMPORT_ROWS.toLocaleString('en')}-row XLSX (median of 3)`);
  row('inserting the rows directly (reference)', median(inserted), median(inserted));
  row('reading the XLSX and importProducts', median(imported), median(inserted));
}
