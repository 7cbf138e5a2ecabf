import { onlineGet, isOnlineMode } from '@/account/api/onlineMode';
import { applySyncOperations, makeOpId, nowIso, rowsWithPendingChanges, syncRowKey, type SyncOperation } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { CargoOrderDetail } from '../types';
import { toCargoOrderItem, toCargoStatusChange, type Row } from './rows';

// What the server's order object carries beside the order's own columns.
const VIEW_FIELDS = ['driver', 'vehicle', 'items', 'statusHistory', 'itemsCount', 'driverName', 'vehicleName', 'vehiclePlate'];

type ServerRow = Record<string, unknown>;

const isRecord = (value: unknown): value is ServerRow => typeof value === 'object' && value !== null && !Array.isArray(value);
const recordsOf = (value: unknown): ServerRow[] => (Array.isArray(value) ? value.filter(isRecord).filter((row) => typeof row.id === 'string') : []);

function stripViewFields(order: ServerRow): ServerRow {
  return Object.fromEntries(Object.entries(order).filter(([key]) => !VIEW_FIELDS.includes(key)));
}

const timeOf = (row: ServerRow | Row | undefined): string => String(row?.updatedAt ?? row?.updated_at ?? '');

// The server's copy goes into the local tables through the sync applier (its column filter drops what the
// tables do not know), nothing queued; a row with a change still waiting to be sent, or a newer local order,
// keeps the local copy.
async function writeThrough(orderId: string, order: ServerRow): Promise<void> {
  const db = await getDb();
  const [local] = await db.select<Row>('SELECT updated_at FROM cargo_orders WHERE id = ?', [orderId]);
  const upsert = (entity: string, row: ServerRow): SyncOperation => ({
    opId: makeOpId(),
    entity,
    entityId: String(row.id),
    operation: 'upsert',
    payload: row,
    clientTs: nowIso(),
  });
  const operations: SyncOperation[] = [];
  const orderIsNewerHere = local !== undefined && timeOf(local) > timeOf(order);
  if (!orderIsNewerHere) operations.push(upsert('cargo_orders', stripViewFields(order)));
  for (const item of recordsOf(order.items)) operations.push(upsert('cargo_order_items', { ...item, orderId }));
  for (const change of recordsOf(order.statusHistory)) operations.push(upsert('cargo_status_history', { ...change, orderId }));
  const pending = await rowsWithPendingChanges(operations);
  await applySyncOperations(operations.filter((op) => !pending.has(syncRowKey(op))));
}

async function readLocalDetail(orderId: string): Promise<CargoOrderDetail> {
  const db = await getDb();
  const items = await db.select<Row>('SELECT * FROM cargo_order_items WHERE order_id = ? ORDER BY rowid', [orderId]);
  const history = await db.select<Row>('SELECT * FROM cargo_status_history WHERE order_id = ? ORDER BY created_at ASC, rowid ASC', [orderId]);
  const [order] = await db.select<{ proof_photo: string | null }>('SELECT proof_photo FROM cargo_orders WHERE id = ?', [orderId]);
  return { items: items.map(toCargoOrderItem), statusHistory: history.map(toCargoStatusChange), proofPhoto: order?.proof_photo ?? null };
}

// Online, the server's copy first (written through); an answer for another order is not used. The detail is
// then read from the local tables, which hold the server's rows and the changes not sent yet.
export async function getCargoOrderDetail(orderId: string): Promise<CargoOrderDetail> {
  if (isOnlineMode()) {
    const answer = await onlineGet<unknown>(`/cargo/orders/${encodeURIComponent(orderId)}`);
    if (isRecord(answer) && answer.id === orderId) await writeThrough(orderId, answer);
    else if (answer !== null) console.warn(`[cargo] refused the server's detail of order ${orderId}`);
  }
  return readLocalDetail(orderId);
}
