// Inventory counts: a snapshot of a warehouse's stock, the counted quantities, and closing, which posts the
// differences as one inventory document.
import { nowIso, runInWriteScope, type WriteScope } from '@/account/sync';
import { InputError } from '@/db/inputError';
import type { InventoryLine, InventorySession, InventorySessionStatus } from '../types';
import { getDb } from '@/db/handle';
import { executeAll } from '@/db/batchedWrites';
import { multiRowStatements } from '@/db/sqlChunks';
import { createStockOperation } from './stockOperationsRepository';

interface SessionRow {
  id: string;
  business_id: string;
  warehouse_id: string;
  status: InventorySessionStatus;
  note: string | null;
  created_at: string;
  updated_at: string;
}

export async function listInventorySessions(businessId: string): Promise<InventorySession[]> {
  const db = await getDb();
  return db.select<InventorySession>(
    'SELECT s.id, s.business_id AS businessId, s.warehouse_id AS warehouseId, w.name AS warehouseName, s.status, s.note, s.created_at AS createdAt, s.updated_at AS updatedAt FROM inventory_sessions s JOIN warehouses w ON w.id = s.warehouse_id WHERE s.business_id = ? ORDER BY s.created_at DESC',
    [businessId],
  );
}

// Opens a count of every active product of the business against its level in the warehouse now.
export async function createInventorySession(businessId: string, warehouseId: string, note?: string, scope?: WriteScope): Promise<string> {
  return runInWriteScope(scope, async ({ tx, held }) => {
    const now = nowIso();
    const session: SessionRow = { id: crypto.randomUUID(), business_id: businessId, warehouse_id: warehouseId, status: 'open', note: note ?? null, created_at: now, updated_at: now };
    await tx.execute(
      'INSERT INTO inventory_sessions (id, business_id, warehouse_id, status, note, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)',
      [session.id, session.business_id, session.warehouse_id, session.status, session.note, now, now],
    );
    held.upsert('inventory_sessions', session.id, { ...session });
    const products = await tx.select<{ productId: string; systemQty: number }>(
      'SELECT p.id AS productId, COALESCE(sl.qty, 0) AS systemQty FROM products p LEFT JOIN stock_levels sl ON sl.product_id = p.id AND sl.warehouse_id = ? WHERE p.business_id = ? AND p.is_active = 1',
      [warehouseId, businessId],
    );
    const lines = products.map(({ productId, systemQty }) => ({ id: crypto.randomUUID(), sessionId: session.id, productId, systemQty, countedQty: null }));
    await executeAll(
      tx,
      multiRowStatements('INSERT INTO inventory_lines (id, session_id, product_id, system_qty)', lines.map((line) => [line.id, line.sessionId, line.productId, line.systemQty])),
    );
    for (const line of lines) held.upsert('inventory_lines', line.id, { ...line });
    return session.id;
  });
}

export async function listInventoryLines(sessionId: string): Promise<InventoryLine[]> {
  const db = await getDb();
  return db.select<InventoryLine>(
    "SELECT l.id, l.session_id AS sessionId, l.product_id AS productId, p.name AS productName, p.sku, COALESCE(u.short_name, '') AS unitShortName, p.package_name AS packageName, p.package_short_name AS packageShortName, p.package_size AS packageSize, l.system_qty AS systemQty, l.counted_qty AS countedQty, COALESCE(l.counted_qty, l.system_qty) - l.system_qty AS difference FROM inventory_lines l JOIN products p ON p.id = l.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE l.session_id = ? AND p.is_active = 1 ORDER BY p.name",
    [sessionId],
  );
}

// Only a line of an open count takes a counted quantity.
export async function setInventoryCount(lineId: string, qty: number): Promise<void> {
  if (!Number.isFinite(qty) || qty < 0) throw new Error('The counted quantity must be a number of zero or more');
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const [line] = await tx.select<{ status: InventorySessionStatus }>(
      'SELECT s.status FROM inventory_lines l JOIN inventory_sessions s ON s.id = l.session_id WHERE l.id = ?',
      [lineId],
    );
    if (!line) throw new Error('Inventory line not found');
    if (line.status !== 'open') throw new InputError({ field: 'countedQty', message: 'This count is already closed' });
    await tx.execute('UPDATE inventory_lines SET counted_qty = ? WHERE id = ?', [qty, lineId]);
    const [row] = await tx.select<Record<string, unknown>>('SELECT id, session_id, product_id, system_qty, counted_qty FROM inventory_lines WHERE id = ?', [lineId]);
    held.upsert('inventory_lines', lineId, row);
  });
}

export class InventoryClosedError extends Error {
  constructor() {
    super('This count is already closed');
    this.name = 'InventoryClosedError';
  }
}

// Closes an open count as one transaction: each line counted differently from its snapshot sets its level to
// the count, through one inventory document whose lines are the differences to the levels as stored now.
// A count that is not open is refused and nothing is posted.
export async function closeInventorySession(sessionId: string, scope?: WriteScope): Promise<void> {
  await runInWriteScope(scope, async (write) => {
    const { tx, held } = write;
    const now = nowIso();
    const closed = await tx.execute("UPDATE inventory_sessions SET status = 'closed', updated_at = ? WHERE id = ? AND status = 'open'", [now, sessionId]);
    if (closed.rowsAffected === 0) throw new InventoryClosedError();
    const [session] = await tx.select<SessionRow>('SELECT id, business_id, warehouse_id, status, note, created_at, updated_at FROM inventory_sessions WHERE id = ?', [sessionId]);
    // The act values each counted line at the product's purchase price.
    const counted = await tx.select<{ productId: string; countedQty: number; price: number | null }>(
      'SELECT l.product_id AS productId, l.counted_qty AS countedQty, p.purchase_price AS price FROM inventory_lines l LEFT JOIN products p ON p.id = l.product_id WHERE l.session_id = ? AND l.counted_qty IS NOT NULL AND l.counted_qty != l.system_qty ORDER BY l.rowid',
      [sessionId],
    );
    if (counted.length > 0) {
      await createStockOperation(
        {
          businessId: session.business_id,
          type: 'inventory',
          warehouseId: session.warehouse_id,
          note: session.note,
          quantities: 'target',
          items: counted.map(({ productId, countedQty, price }) => ({ productId, qty: countedQty, price: price ?? 0 })),
        },
        write,
      );
    }
    held.upsert('inventory_sessions', session.id, { ...session });
  });
}
