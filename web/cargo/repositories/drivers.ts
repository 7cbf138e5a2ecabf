import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { CargoDriver, CargoDriverStatus } from '../types';
import { holdRowsOf, insertRow, newId, updateFields } from './rowWrites';
import { toCargoDriver, type Row } from './rows';

export interface NewCargoDriver {
  businessId: string;
  name: string;
  phone?: string | null;
  licenseNumber?: string | null;
  vehicleId?: string | null;
  status?: CargoDriverStatus;
  notes?: string | null;
}

export type CargoDriverChanges = Partial<Omit<NewCargoDriver, 'businessId'>>;

const DRIVER_FIELDS = ['name', 'phone', 'licenseNumber', 'vehicleId', 'status', 'notes'];

export async function listCargoDrivers(businessId: string): Promise<CargoDriver[]> {
  const db = await getDb();
  const rows = await db.select<Row>(
    `SELECT d.*, v.name AS vehicle_name, v.plate AS vehicle_plate
     FROM cargo_drivers d LEFT JOIN cargo_vehicles v ON v.id = d.vehicle_id
     WHERE d.business_id = ? ORDER BY d.name`,
    [businessId],
  );
  return rows.map(toCargoDriver);
}

export async function createCargoDriver(input: NewCargoDriver): Promise<string> {
  const id = newId();
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await insertRow(tx, 'cargo_drivers', {
      id,
      business_id: input.businessId,
      name: input.name,
      phone: input.phone ?? null,
      license_number: input.licenseNumber ?? null,
      vehicle_id: input.vehicleId ?? null,
      status: input.status ?? 'active',
      rating: 5,
      total_deliveries: 0,
      notes: input.notes ?? null,
      created_at: now,
      updated_at: now,
    });
    await holdRowsOf(tx, held, 'cargo_drivers', [id]);
  });
  return id;
}

export async function updateCargoDriver(id: string, changes: CargoDriverChanges): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await updateFields(tx, 'cargo_drivers', id, changes, DRIVER_FIELDS, nowIso());
    await holdRowsOf(tx, held, 'cargo_drivers', [id]);
  });
}

// The driver's orders lose him and are queued as they are now.
export async function deleteCargoDriver(id: string): Promise<void> {
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const orders = await tx.select<{ id: string }>('SELECT id FROM cargo_orders WHERE driver_id = ?', [id]);
    await tx.batch([
      { sql: 'UPDATE cargo_orders SET driver_id = NULL, updated_at = ? WHERE driver_id = ?', values: [now, id] },
      { sql: 'DELETE FROM cargo_drivers WHERE id = ?', values: [id] },
    ]);
    await holdRowsOf(tx, held, 'cargo_orders', orders.map((o) => o.id));
    held.delete('cargo_drivers', id);
  });
}
