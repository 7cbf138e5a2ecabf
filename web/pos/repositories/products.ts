// Products as the till sells them, with their stock in the shift's warehouse.
import { getDb } from '@/db/handle';
import type { PosProduct } from '../types';
import { POS_PRODUCT_COLUMNS, POS_PRODUCT_JOINS, toPosProduct, type DbRow } from './rows';

const SEARCH_LIMIT = 200;

// Typed "%" and "_" are searched for as themselves.
function likePattern(text: string): string {
  return `%${text.replace(/[\\%_]/g, (c) => `\\${c}`)}%`;
}

export async function searchPosProducts(businessId: string, warehouseId: string, search = ''): Promise<PosProduct[]> {
  const db = await getDb();
  const text = search.trim();
  const values: (string | number)[] = [warehouseId, businessId];
  let where = 'p.business_id = ? AND p.is_active = 1';
  if (text) {
    where += " AND (p.name LIKE ? ESCAPE '\\' OR p.sku LIKE ? ESCAPE '\\' OR p.barcode LIKE ? ESCAPE '\\')";
    const pattern = likePattern(text);
    values.push(pattern, pattern, pattern);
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
