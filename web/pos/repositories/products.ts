// Products as the till sells them, with their stock in the shift's warehouse.
import { getDb } from '@/db/handle';
import { textSearch } from '@/db/likePatterns';
import type { PosProduct } from '../types';
import { POS_PRODUCT_COLUMNS, POS_PRODUCT_JOINS, toPosProduct, type DbRow } from './rows';

const SEARCH_LIMIT = 200;

export async function searchPosProducts(businessId: string, warehouseId: string, search = ''): Promise<PosProduct[]> {
  const db = await getDb();
  const text = search.trim();
  const values: (string | number)[] = [warehouseId, businessId];
  let where = 'p.business_id = ? AND p.is_active = 1';
  if (text) {
    const match = textSearch(['p.name', 'p.sku', 'p.barcode'], text);
    where += ` AND ${match.sql}`;
    values.push(...match.values);
  }
  const rows = await db.select<DbRow>(
    `SELECT ${POS_PRODUCT_COLUMNS} ${POS_PRODUCT_JOINS} WHERE ${where} ORDER BY p.name LIMIT ${SEARCH_LIMIT}`,
    values,
  );
  return rows.map(toPosProduct);
}

export async function findPosProductByBarcode(businessId: string, warehouseId: string, barcode: string): Promise<PosProduct | null> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT ${POS_PRODUCT_COLUMNS} ${POS_PRODUCT_JOINS} WHERE p.business_id = ? AND p.barcode = ? AND p.is_active = 1 LIMIT 1`,
    [warehouseId, businessId, barcode],
  );
  return rows.length ? toPosProduct(rows[0]) : null;
}
