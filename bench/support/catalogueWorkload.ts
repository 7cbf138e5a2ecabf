// The catalogue benchmark's book: 100,000 products with stock in 3 warehouses (business "b1") and an empty business
// "b2" a 10,000-row XLSX is imported into; the same statements seed Node's database and the shell's. The work is
// the products list and the import (the workbook read, then importProducts), through whatever getDb() the build
// holds; the imported products are deleted before each work, so every round imports into the same empty business.
import * as XLSX from '@e965/xlsx';
import { importProducts } from '@/catalogue/repositories/importProducts';
import { listProducts } from '@/catalogue/repositories/productRepository';
import { listUnits } from '@/catalogue/repositories/unitRepository';
import { toImportRows } from '@/catalogue/files/readProductSpreadsheet';
import { getDb } from '@/db/handle';

const T = '2026-01-01T00:00:00.000Z';
export const PRODUCTS = 100_000;
export const IMPORT_ROWS = 10_000;

const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;

const SEED: string[] = [
  `INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', '${T}', '${T}'), ('b2', 'Imports', 'retail', '${T}', '${T}')`,
  `INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'w1', '${T}', '${T}'), ('w2', 'b1', 'w2', '${T}', '${T}'), ('w3', 'b1', 'w3', '${T}', '${T}')`,
  `${series(PRODUCTS)} INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at)
     SELECT 'p' || i, 'b1', 'Product ' || ((i * 7919) % ${PRODUCTS}), 'SKU-' || i, i % 997, '${T}', '${T}' FROM n`,
  `INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at)
     SELECT p.id, w.id, CAST(substr(p.id, 2) AS INTEGER) % 13, '${T}' FROM products p, warehouses w WHERE p.business_id = 'b1'`,
];

export const CATALOGUE_RESET: string[] = ["DELETE FROM products WHERE business_id = 'b2'"];

export async function seedCatalogueBook(): Promise<void> {
  await (await getDb()).transaction(async (tx) => {
    for (const sql of SEED) await tx.execute(sql);
  });
}

function workbook(): ArrayBuffer {
  const rows: (string | number)[][] = [['Название*', 'SKU', 'Единица', 'Цена закупки', 'Цена продажи*']];
  for (let i = 0; i < IMPORT_ROWS; i += 1) rows.push([`Imported ${i}`, `IMP-${i}`, 'шт', 50 + (i % 10), 100 + (i % 50)]);
  const book = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows), 'Sheet1');
  return XLSX.write(book, { bookType: 'xlsx', type: 'array' }) as ArrayBuffer;
}

const bytes = workbook();

export function readWorkbook(): (string | number)[][] {
  const parsed = XLSX.read(new Uint8Array(bytes), { type: 'array', dense: true });
  return XLSX.utils.sheet_to_json<(string | number)[]>(parsed.Sheets[parsed.SheetNames[0]], { header: 1, defval: '', raw: true });
}

export const productList = () => listProducts('b1');
export const importWorkbook = async () => importProducts(toImportRows(readWorkbook()), { businessId: 'b2', categories: [], units: await listUnits() });
