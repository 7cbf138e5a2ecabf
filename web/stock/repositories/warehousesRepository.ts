// Warehouses (archived, never deleted) and the reads of their stock levels.
import { nowIso, runInWriteScope, type WriteScope } from '@/account/sync';
import { lineTotalMinorSql } from '@/app/money';
import { getDb, type SqlValue } from '@/db/handle';
import type { ProductWarehouseStock, StockLevelWithProduct, Warehouse, WarehouseStockRow, WarehouseSummary } from '../types';

const WAREHOUSE_COLUMNS =
  'id, business_id AS businessId, name, address, is_active AS isActive, created_at AS createdAt, updated_at AS updatedAt';

const PACKAGE_COLUMNS = 'p.package_name AS packageName, p.package_short_name AS packageShortName, p.package_size AS packageSize';

export async function listWarehouses(businessId: string): Promise<Warehouse[]> {
  const db = await getDb();
  return db.select<Warehouse>(`SELECT ${WAREHOUSE_COLUMNS} FROM warehouses WHERE business_id = ? ORDER BY name`, [businessId]);
}

export interface NewWarehouse {
  businessId: string;
  name: string;
  address?: string | null;
  isActive: boolean;
}

// Within a caller's write scope the row joins its transaction and is queued after its commit.
export async function createWarehouse(input: NewWarehouse, scope?: WriteScope): Promise<Warehouse> {
  const name = input.name.trim();
  if (!name) throw new Error('A warehouse needs a name');
  const now = nowIso();
  const warehouse: Warehouse = {
    id: crypto.randomUUID(),
    businessId: input.businessId,
    name,
    address: input.address ?? null,
    isActive: input.isActive,
    createdAt: now,
    updatedAt: now,
  };
  return runInWriteScope(scope, async ({ tx, held }) => {
    await tx.execute(
      'INSERT INTO warehouses (id, business_id, name, address, is_active, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)',
      [warehouse.id, warehouse.businessId, warehouse.name, warehouse.address, warehouse.isActive ? 1 : 0, now, now],
    );
    held.upsert('warehouses', warehouse.id, { ...warehouse });
    return warehouse;
  });
}

export interface WarehouseChanges {
  name?: string;
  address?: string | null;
  isActive?: boolean;
}

// Sets only the given fields; null when nothing was given or the warehouse is gone.
export async function updateWarehouse(id: string, changes: WarehouseChanges): Promise<Warehouse | null> {
  const sets: string[] = [];
  const values: SqlValue[] = [];
  if (changes.name !== undefined) {
    const name = changes.name.trim();
    if (!name) throw new Error('A warehouse needs a name');
    sets.push('name = ?');
    values.push(name);
  }
  if (changes.address !== undefined) {
    sets.push('address = ?');
    values.push(changes.address);
  }
  if (changes.isActive !== undefined) {
    sets.push('is_active = ?');
    values.push(changes.isActive ? 1 : 0);
  }
  if (sets.length === 0) return null;
  const row = await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`UPDATE warehouses SET ${sets.join(', ')}, updated_at = ? WHERE id = ?`, [...values, nowIso(), id]);
    const [stored] = await tx.select<Warehouse>(`SELECT ${WAREHOUSE_COLUMNS} FROM warehouses WHERE id = ?`, [id]);
    if (stored) held.upsert('warehouses', stored.id, { ...stored });
    return stored;
  });
  return row ? { ...row, isActive: row.isActive === 1 } : null;
}

// Levels of active products, zero and negative ones included, of one warehouse when given.
export async function getStockLevels(businessId: string, warehouseId?: string): Promise<StockLevelWithProduct[]> {
  const values: SqlValue[] = [businessId];
  let ofWarehouse = '';
  if (warehouseId) {
    ofWarehouse = ' AND sl.warehouse_id = ?';
    values.push(warehouseId);
  }
  const db = await getDb();
  return db.select<StockLevelWithProduct>(
    `SELECT sl.product_id AS productId, sl.warehouse_id AS warehouseId, sl.qty, sl.updated_at AS updatedAt, p.name AS productName, p.sku, u.short_name AS unitShortName FROM stock_levels sl JOIN products p ON p.id = sl.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE p.business_id = ? AND p.is_active = 1${ofWarehouse} ORDER BY p.name`,
    values,
  );
}

// One row per active warehouse for an active product of the business; 0 where it has no level.
export async function getProductStockByWarehouses(businessId: string, productId: string): Promise<ProductWarehouseStock[]> {
  const db = await getDb();
  return db.select<ProductWarehouseStock>(
    `SELECT p.id AS productId, w.id AS warehouseId, COALESCE(sl.qty, 0) AS qty, sl.updated_at AS updatedAt, w.name AS warehouseName, w.address AS warehouseAddress, u.short_name AS unitShortName, ${PACKAGE_COLUMNS} FROM warehouses w JOIN products p ON p.id = ? AND p.business_id = w.business_id AND p.is_active = 1 LEFT JOIN units u ON u.id = p.unit_id LEFT JOIN stock_levels sl ON sl.product_id = p.id AND sl.warehouse_id = w.id WHERE w.business_id = ? AND w.is_active = 1 ORDER BY w.name`,
    [productId, businessId],
  );
}

export async function listWarehouseStock(businessId: string, warehouseId: string): Promise<WarehouseStockRow[]> {
  const db = await getDb();
  return db.select<WarehouseStockRow>(
    `SELECT sl.product_id AS productId, sl.warehouse_id AS warehouseId, sl.qty, sl.updated_at AS updatedAt, p.name AS productName, p.sku, p.barcode, p.purchase_price AS purchasePrice, p.sale_price AS salePrice, p.min_stock AS minStock, u.short_name AS unitShortName, ${PACKAGE_COLUMNS} FROM stock_levels sl JOIN products p ON p.id = sl.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE sl.warehouse_id = ? AND p.business_id = ? AND p.is_active = 1 ORDER BY p.name`,
    [warehouseId, businessId],
  );
}

// Over levels of active products in active warehouses; a low level counts once per warehouse.
export async function getWarehousesSummary(businessId: string): Promise<WarehouseSummary> {
  const db = await getDb();
  const [row] = await db.select<WarehouseSummary>(
    `SELECT (SELECT COUNT(*) FROM warehouses WHERE business_id = ? AND is_active = 1) AS warehousesCount, COALESCE(SUM(${lineTotalMinorSql('p.purchase_price', 'sl.qty')}), 0) / 100.0 AS stockValue, COALESCE(SUM(CASE WHEN p.min_stock > 0 AND sl.qty <= p.min_stock THEN 1 ELSE 0 END), 0) AS lowStockCount FROM stock_levels sl JOIN products p ON p.id = sl.product_id JOIN warehouses w ON w.id = sl.warehouse_id WHERE p.business_id = ? AND p.is_active = 1 AND w.is_active = 1`,
    [businessId, businessId],
  );
  return {
    warehousesCount: row?.warehousesCount ?? 0,
    stockValue: row?.stockValue ?? 0,
    lowStockCount: row?.lowStockCount ?? 0,
  };
}
