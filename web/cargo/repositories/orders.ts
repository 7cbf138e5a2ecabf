import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import { casePatterns, matchAny } from '@/db/likePatterns';
import { localDayRange } from '@/i18n';
import type { SqlValue } from '@/db/types';
import type { CargoOrder, CargoOrderFilters } from '../types';
import { holdRowsOf, insertRow, newId, updateFields } from './rowWrites';
import { toCargoOrder, type Row } from './rows';

export interface NewCargoOrder {
  businessId: string;
  orderNumber: string;
  recipientName: string;
  recipientPhone?: string | null;
  recipientAddress: string;
  pickupAddress?: string | null;
  recipientLat?: number | null;
  recipientLng?: number | null;
  driverId?: string | null;
  vehicleId?: string | null;
  shippingCost?: number;
  codAmount?: number;
  weightKg?: number | null;
  scheduledAt?: string | null;
  notes?: string | null;
}

export type CargoOrderChanges = Partial<Omit<NewCargoOrder, 'businessId' | 'orderNumber'>>;

const ORDER_FIELDS = [
  'recipientName',
  'recipientPhone',
  'recipientAddress',
  'pickupAddress',
  'recipientLat',
  'recipientLng',
  'driverId',
  'vehicleId',
  'shippingCost',
  'codAmount',
  'weightKg',
  'scheduledAt',
  'notes',
];

export const DEFAULT_ORDER_LIMIT = 200;

// Named columns without the proof photo; the item count per listed row, so SQLite stops at the limit.
const LISTED_COLUMNS = `o.id, o.business_id, o.order_number, o.recipient_name, o.recipient_phone, o.recipient_address,
  o.pickup_address, o.recipient_lat, o.recipient_lng, o.driver_id, o.vehicle_id, o.status, o.shipping_cost, o.cod_amount,
  o.weight_kg, o.notes, o.delivery_note, typeof(o.proof_photo) = 'text' AS has_proof, o.scheduled_at, o.picked_up_at,
  o.delivered_at, o.created_at, o.updated_at, o.source,
  d.name AS driver_name, v.name AS vehicle_name, v.plate AS vehicle_plate,
  (SELECT COUNT(*) FROM cargo_order_items i WHERE i.order_id = o.id) AS items_count`;

export async function listCargoOrders(businessId: string, filters: CargoOrderFilters = {}): Promise<CargoOrder[]> {
  const where = ['o.business_id = ?'];
  const values: SqlValue[] = [businessId];
  if (filters.status) {
    where.push('o.status = ?');
    values.push(filters.status);
  }
  if (filters.driverId) {
    where.push('o.driver_id = ?');
    values.push(filters.driverId);
  }
  if (filters.source === 'incoming') where.push("o.source IN ('customer', 'shop')");
  const { from, to } = localDayRange(filters.dateFrom || undefined, filters.dateTo || undefined);
  if (from) {
    where.push('o.created_at >= ?');
    values.push(from);
  }
  if (to) {
    where.push('o.created_at < ?');
    values.push(to);
  }
  const search = filters.search?.trim();
  if (search) {
    const match = matchAny(['o.order_number', 'o.recipient_name', 'o.recipient_address'], casePatterns(search));
    where.push(match.sql);
    values.push(...match.values);
  }
  const db = await getDb();
  const rows = await db.select<Row>(
    `SELECT ${LISTED_COLUMNS}
     FROM cargo_orders o
     LEFT JOIN cargo_drivers d ON d.id = o.driver_id
     LEFT JOIN cargo_vehicles v ON v.id = o.vehicle_id
     WHERE ${where.join(' AND ')}
     ORDER BY o.created_at DESC LIMIT ?`,
    [...values, filters.limit ?? DEFAULT_ORDER_LIMIT],
  );
  return rows.map(toCargoOrder);
}

// The order and its first history row ("Заказ создан"), one transaction; queued after the commit.
export async function createCargoOrder(input: NewCargoOrder): Promise<string> {
  const id = newId();
  const historyId = newId();
  const now = nowIso();
  const status = input.driverId ? 'assigned' : 'pending';
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await insertRow(tx, 'cargo_orders', {
      id,
      business_id: input.businessId,
      order_number: input.orderNumber,
      recipient_name: input.recipientName,
      recipient_phone: input.recipientPhone ?? null,
      recipient_address: input.recipientAddress,
      pickup_address: input.pickupAddress ?? null,
      recipient_lat: input.recipientLat ?? null,
      recipient_lng: input.recipientLng ?? null,
      driver_id: input.driverId ?? null,
      vehicle_id: input.vehicleId ?? null,
      status,
      shipping_cost: input.shippingCost ?? 0,
      cod_amount: input.codAmount ?? 0,
      weight_kg: input.weightKg ?? null,
      scheduled_at: input.scheduledAt ?? null,
      notes: input.notes ?? null,
      created_at: now,
      updated_at: now,
    });
    await insertRow(tx, 'cargo_status_history', {
      id: historyId,
      order_id: id,
      business_id: input.businessId,
      status,
      notes: 'Заказ создан',
      created_at: now,
    });
    await holdRowsOf(tx, held, 'cargo_orders', [id]);
    await holdRowsOf(tx, held, 'cargo_status_history', [historyId]);
  });
  return id;
}

// Never changes the status: a driver given to a pending order leaves it pending.
export async function updateCargoOrder(id: string, changes: CargoOrderChanges): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await updateFields(tx, 'cargo_orders', id, changes, ORDER_FIELDS, nowIso());
    await holdRowsOf(tx, held, 'cargo_orders', [id]);
  });
}
