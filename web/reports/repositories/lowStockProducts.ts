import { getDb } from '@/db/handle';
import type { LowStockRow } from '../types';
import { LOW_STOCK_CONDITION, PRODUCT_STOCK } from './reportSql';

// Active products whose stock over all warehouses is below their minimum, largest shortage first (ties by name,
// then id). The unit is left-joined, so a product whose unit row is missing is listed as the dashboard counts it.
export async function listLowStockProducts(businessId: string): Promise<LowStockRow[]> {
  const db = await getDb();
  return db.select<LowStockRow>(
    `SELECT id, name, sku, minStock, totalStock, minStock - totalStock AS deficit, unitShortName, packageName,
       packageShortName, packageSize
     FROM (SELECT p.id, p.name, p.sku, p.min_stock AS minStock, ${PRODUCT_STOCK} AS totalStock, u.short_name AS unitShortName,
             p.package_name AS packageName, p.package_short_name AS packageShortName, p.package_size AS packageSize
           FROM products p LEFT JOIN units u ON u.id = p.unit_id
           WHERE ${LOW_STOCK_CONDITION})
     WHERE totalStock < minStock
     ORDER BY deficit DESC, name, id`,
    [businessId],
  );
}
