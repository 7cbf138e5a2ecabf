// Small row writers for tests over a migrated database: only the columns a test cares about, sane defaults.
import type { DbHandle } from '@/db/types';

const NOW = '2026-01-01T00:00:00.000Z';
let counter = 0;
const nextId = (prefix: string) => `${prefix}-${++counter}`;

export async function insertBusiness(db: DbHandle, id = 'biz-1', name = 'Test business'): Promise<string> {
  await db.execute('INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, name, 'retail', NOW, NOW]);
  return id;
}

export async function insertProduct(
  db: DbHandle,
  businessId: string,
  p: { id?: string; name: string; sku?: string; barcode?: string; salePrice?: number; minStock?: number; active?: boolean; parentId?: string; unitId?: string },
): Promise<string> {
  const id = p.id ?? nextId('prod');
  await db.execute(
    'INSERT INTO products (id, business_id, name, sku, barcode, sale_price, min_stock, is_active, parent_id, unit_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
    [id, businessId, p.name, p.sku ?? '', p.barcode ?? null, p.salePrice ?? 0, p.minStock ?? 0, p.active === false ? 0 : 1, p.parentId ?? null, p.unitId ?? 'unit_pcs', NOW, NOW],
  );
  return id;
}

export async function insertWarehouse(db: DbHandle, businessId: string, name = 'Main', id = nextId('wh')): Promise<string> {
  await db.execute('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, businessId, name, NOW, NOW]);
  return id;
}

export async function setStockLevel(db: DbHandle, productId: string, warehouseId: string, qty: number): Promise<void> {
  await db.execute('INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)', [productId, warehouseId, qty, NOW]);
}

export async function insertCounterparty(
  db: DbHandle,
  businessId: string,
  c: { id?: string; name: string; kind?: 'supplier' | 'client'; phone?: string; email?: string },
): Promise<string> {
  const id = c.id ?? nextId('cp');
  await db.execute(
    'INSERT INTO counterparties (id, business_id, kind, name, phone, email, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
    [id, businessId, c.kind ?? 'supplier', c.name, c.phone ?? null, c.email ?? null, NOW, NOW],
  );
  return id;
}

// One stock document with one line.
export async function insertStockLine(
  db: DbHandle,
  businessId: string,
  line: { type: 'in' | 'out' | 'adjustment' | 'transfer'; warehouseId: string; productId: string; qty: number; batchNumber?: string | null; expiresAt?: string | null },
): Promise<void> {
  const operationId = nextId('op');
  await db.execute('INSERT INTO stock_operations (id, business_id, type, warehouse_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)', [
    operationId,
    businessId,
    line.type,
    line.warehouseId,
    NOW,
    NOW,
  ]);
  await db.execute(
    'INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price, batch_number, expires_at) VALUES (?, ?, ?, ?, 0, ?, ?)',
    [nextId('item'), operationId, line.productId, line.qty, line.batchNumber ?? null, line.expiresAt ?? null],
  );
}

export async function insertCargoOrder(
  db: DbHandle,
  businessId: string,
  o: { orderNumber: string; recipientName: string; recipientAddress?: string; status?: string; createdAt?: string },
): Promise<string> {
  const id = nextId('order');
  await db.execute(
    'INSERT INTO cargo_orders (id, business_id, order_number, recipient_name, recipient_address, status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
    [id, businessId, o.orderNumber, o.recipientName, o.recipientAddress ?? 'Street 1', o.status ?? 'pending', o.createdAt ?? NOW, NOW],
  );
  return id;
}

export async function insertReminder(
  db: DbHandle,
  businessId: string,
  r: { clientId: string; body: string; dueDate: string; done?: boolean },
): Promise<string> {
  const id = nextId('rem');
  await db.execute(
    'INSERT INTO client_reminders (id, client_id, business_id, body, due_date, is_done, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
    [id, r.clientId, businessId, r.body, r.dueDate, r.done ? 1 : 0, NOW, NOW],
  );
  return id;
}

// The UTC calendar date `days` from today, as SQLite's date('now') counts.
export function utcDay(days: number): string {
  const d = new Date();
  d.setUTCDate(d.getUTCDate() + days);
  return d.toISOString().slice(0, 10);
}
