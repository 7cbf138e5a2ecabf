import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { CargoVehicle, CargoVehicleStatus, CargoVehicleType } from '../types';
import { holdRowsOf, insertRow, newId, updateFields } from './rowWrites';
import { toCargoVehicle, type Row } from './rows';

export interface NewCargoVehicle {
  businessId: string;
  name: string;
  plate: string;
  type: CargoVehicleType;
  capacityKg?: number | null;
  status?: CargoVehicleStatus;
  notes?: string | null;
}

export type CargoVehicleChanges = Partial<Omit<NewCargoVehicle, 'businessId'>>;

const VEHICLE_FIELDS = ['name', 'plate', 'type', 'capacityKg', 'status', 'notes'];

// A vehicle shared by several drivers is listed once, with the first of them by name.
export async function listCargoVehicles(businessId: string): Promise<CargoVehicle[]> {
  const db = await getDb();
  const rows = await db.select<Row>(
    `SELECT v.*, (SELECT d.name FROM cargo_drivers d WHERE d.vehicle_id = v.id AND d.business_id = v.business_id ORDER BY d.name LIMIT 1) AS assigned_driver_name
     FROM cargo_vehicles v WHERE v.business_id = ? ORDER BY v.name`,
    [businessId],
  );
  return rows.map(toCargoVehicle);
}

export async function createCargoVehicle(input: NewCargoVehicle): Promise<string> {
  const id = newId();
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await insertRow(tx, 'cargo_vehicles', {
      id,
      business_id: input.businessId,
      name: input.name,
      plate: input.plate,
      type: input.type,
      capacity_kg: input.capacityKg ?? null,
      status: input.status ?? 'active',
      notes: input.notes ?? null,
      created_at: now,
      updated_at: now,
    });
    await holdRowsOf(tx, held, 'cargo_vehicles', [id]);
  });
  return id;
}

export async function updateCargoVehicle(id: string, changes: CargoVehicleChanges): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await updateFields(tx, 'cargo_vehicles', id, changes, VEHICLE_FIELDS, nowIso());
    await holdRowsOf(tx, held, 'cargo_vehicles', [id]);
  });
}

// The drivers and orders that named the vehicle lose it and are queued as they are now; its maintenance goes.
export async function deleteCargoVehicle(id: string): Promise<void> {
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const drivers = await tx.select<{ id: string }>('SELECT id FROM cargo_drivers WHERE vehicle_id = ?', [id]);
    const orders = await tx.select<{ id: string }>('SELECT id FROM cargo_orders WHERE vehicle_id = ?', [id]);
    const records = await tx.select<{ id: string }>('SELECT id FROM cargo_maintenance WHERE vehicle_id = ?', [id]);
    await tx.batch([
      { sql: 'UPDATE cargo_drivers SET vehicle_id = NULL, updated_at = ? WHERE vehicle_id = ?', values: [now, id] },
      { sql: 'UPDATE cargo_orders SET vehicle_id = NULL, updated_at = ? WHERE vehicle_id = ?', values: [now, id] },
      { sql: 'DELETE FROM cargo_maintenance WHERE vehicle_id = ?', values: [id] },
      { sql: 'DELETE FROM cargo_vehicles WHERE id = ?', values: [id] },
    ]);
    await holdRowsOf(tx, held, 'cargo_drivers', drivers.map((d) => d.id));
    await holdRowsOf(tx, held, 'cargo_orders', orders.map((o) => o.id));
    for (const record of records) held.delete('cargo_maintenance', record.id);
    held.delete('cargo_vehicles', id);
  });
}
