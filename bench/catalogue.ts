// The products screen's list query over 100,000 products with stock in 3 warehouses through the repository, beside
// the statements it issued (recorded through the handle) on the engine directly; and importing a 10,000-row XLSX,
// beside reading the same workbook and running the import's recorded statements in one transaction.
import * as XLSX from '@e965/xlsx';
import { performance } from 'node:perf_hooks';
import { listProducts } from '@/catalogue/repositories/productRepository';
import { importProducts } from '@/catalogue/repositories/importProducts';
import { toImportRows } from '@/catalogue/files/readProductSpreadsheet';
import { listUnits } from '@/catalogue/repositories/unitRepository';
import { runMigrations } from '@/db/migrations/runner';
import { rowObjects } from '@/db/rowSet';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { alternate, comparisonTable } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { wasmPhases } from './support/statements';
import { timed } from './support/timing';

const T = '2026-01-01T00:00:00.000Z';
const PRODUCTS = 100_000;
const IMPORT_ROWS = 10_000;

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

function workbookRows(): (string | number)[][] {
  const rows: (string | number)[][] = [['Название*', 'SKU', 'Единица', 'Цена закупки', 'Цена продажи*']];
  for (let i = 0; i < IMPORT_ROWS; i += 1) rows.push([`Imported ${i}`, `IMP-${i}`, 'шт', 50 + (i % 10), 100 + (i % 50)]);
  return rows;
}

const ROUNDS = 3;

function readWorkbook(bytes: ArrayBuffer): (string | number)[][] {
  const parsed = XLSX.read(new Uint8Array(bytes), { type: 'array', dense: true });
  return XLSX.utils.sheet_to_json<(string | number)[]>(parsed.Sheets[parsed.SheetNames[0]], { header: 1, defval: '', raw: true });
}

export async function run(): Promise<void> {
  const sqlite3 = await loadSqliteEngine();
  await freshDatabase();
  seedCatalogue();
  const engine = wasmStatements(sqlite3, benchDatabase());
  const list = () => listProducts('b1');
  const listStatements = await recordStatements(list);
  const [listed] = await alternate(
    ROUNDS,
    async () => [await timed(list)],
    async () => [await timed(() => listStatements.forEach(({ sql, values }) => rowObjects(engine.select(sql, values))))],
  );

  const book = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(workbookRows()), 'Sheet1');
  const bytes = XLSX.write(book, { bookType: 'xlsx', type: 'array' }) as ArrayBuffer;
  const importBook = async () => importProducts(toImportRows(readWorkbook(bytes)), { businessId: 'b1', categories: [], units: await listUnits() });
  await freshDatabase();
  const importStatements = await recordStatements(importBook);
  const [imported] = await alternate(
    ROUNDS,
    async () => {
      await freshDatabase();
      return [await timed(importBook)];
    },
    async () => {
      await freshDatabase();
      const start = performance.now();
      readWorkbook(bytes);
      return [performance.now() - start + wasmPhases(sqlite3, benchDatabase(), [importStatements]).ms[0]];
    },
  );
  console.log(`WebAssembly SQLite in Node, in memory; ${ROUNDS} rounds, app and reference alternating.`);
  console.log(
    comparisonTable({ app: 'repository', reference: 'engine directly' }, [
      { label: `listProducts, ${PRODUCTS.toLocaleString('en')} products with stock in 3 warehouses`, figures: listed },
      { label: `a ${IMPORT_ROWS.toLocaleString('en')}-row XLSX read and imported (${importStatements.length} statements)`, figures: imported },
    ]),
  );
}
