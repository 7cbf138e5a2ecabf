import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { CargoMaintenanceRecord } from '../types';
import { holdRowsOf, insertRow, newId } from './rowWrites';
import { toCargoMaintenance, type Row } from './rows';

export interface NewCargoMaintenance {
  vehicleId: string;
  businessId: string;
  type: string;
  description?: string | null;
  cost?: number;
  mileage?: number | null;
  serviceDate: string;
  nextServiceDate?: string | null;
}

export async function listCargoMaintenance(vehicleId: string): Promise<CargoMaintenanceRecord[]> {
  const db = await getDb();
  const rows = await db.select<Row>('SELECT * FROM cargo_maintenance WHERE vehicle_id = ? ORDER BY service_date DESC', [vehicleId]);
  return rows.map(toCargoMaintenance);
}

export async function createCargoMaintenance(input: NewCargoMaintenance): Promise<string> {
  const id = newId();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await insertRow(tx, 'cargo_maintenance', {
      id,
      vehicle_id: input.vehicleId,
      business_id: input.businessId,
      type: input.type,
      description: input.description ?? null,
      cost: input.cost ?? 0,
      mileage: input.mileage ?? null,
      service_date: input.serviceDate,
      next_service_date: input.nextServiceDate ?? null,
      created_at: nowIso(),
    });
    await holdRowsOf(tx, held, 'cargo_maintenance', [id]);
  });
  return id;
}

export async function deleteCargoMaintenance(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('DELETE FROM cargo_maintenance WHERE id = ?', [id]);
    held.delete('cargo_maintenance', id);
  });
}
