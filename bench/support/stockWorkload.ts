// The stock benchmark's book: 100,000 products with a level each in the warehouse "w0", and an empty warehouse
// "w1" the receipts go to; the same statements seed Node's database and the shell's. The work is posting a
// receipt of 1,000 lines and the warehouse stock screen's query, through whatever getDb() the build holds; the
// book is put back before each work, so every round posts the same receipt.
import { getDb } from '@/db/handle';
import { createStockOperation, listWarehouseStock } from '@/stock';

const T = '2024-05-01T10:00:00.000Z';
export const LINES = 1_000;
export const LEVELS = 100_000;

const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;

const SEED: string[] = [
  `INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', '${T}', '${T}')`,
  `INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w0', 'b1', 'Main', '${T}', '${T}'), ('w1', 'b1', 'Receiving', '${T}', '${T}')`,
  `${series(LEVELS)} INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, created_at, updated_at)
     SELECT 'p' || i, 'b1', 'Product ' || printf('%06d', i), 'SKU-' || i, 10, 15, '${T}', '${T}' FROM n`,
  `INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT id, 'w0', 5, '${T}' FROM products`,
];

export const STOCK_RESET: string[] = [
  "DELETE FROM stock_operation_items WHERE operation_id IN (SELECT id FROM stock_operations WHERE business_id = 'b1')",
  "DELETE FROM stock_operations WHERE business_id = 'b1'",
  "DELETE FROM stock_levels WHERE warehouse_id = 'w1'",
];

export async function seedStockBook(): Promise<void> {
  await (await getDb()).transaction(async (tx) => {
    for (const sql of SEED) await tx.execute(sql);
  });
}

export const receipt = () =>
  createStockOperation({ businessId: 'b1', type: 'in', warehouseId: 'w1', items: Array.from({ length: LINES }, (_, i) => ({ productId: `p${i}`, qty: 3, price: 10 })) });
export const warehouseStock = () => listWarehouseStock('b1', 'w0');
