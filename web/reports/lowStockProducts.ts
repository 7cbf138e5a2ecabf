import { getDb } from '@/db/handle';

export interface LowStockRow {
  id: string;
  name: string;
  sku: string;
  minStock: number;
  totalStock: number;
  deficit: number;
  unitShortName: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
}

// Active products whose stock over all warehouses is below their minimum, largest shortage first.
export async function listLowStockProducts(businessId: string): Promise<LowStockRow[]> {
  const db = await getDb();
  return db.select<LowStockRow>(
    'SELECT p.id, p.name, p.sku, p.min_stock as minStock, COALESCE(SUM(sl.qty), 0) as totalStock, p.min_stock - COALESCE(SUM(sl.qty), 0) as deficit, u.short_name as unitShortName, p.package_name as packageName, p.package_short_name as packageShortName, p.package_size as packageSize FROM products p JOIN units u ON u.id = p.unit_id LEFT JOIN stock_levels sl ON sl.product_id = p.id WHERE p.business_id = ? AND p.is_active = 1 AND p.min_stock > 0 GROUP BY p.id HAVING totalStock < p.min_stock ORDER BY deficit DESC',
    [businessId],
  );
}
