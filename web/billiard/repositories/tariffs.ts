// Tariffs: a price for a set number of minutes; each save is queued whole as read back.
import { runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { BilliardTariff, BilliardTariffInput } from '../types';
import { toBilliardTariff, type DbRow } from './rows';

const TARIFF_COLUMNS = 'id, business_id, name, duration_minutes, price, sort_order, created_at, updated_at';

export async function listBilliardTariffs(businessId: string): Promise<BilliardTariff[]> {
  const rows = await (await getDb()).select<DbRow>(
    `SELECT ${TARIFF_COLUMNS} FROM billiard_tariffs WHERE business_id = ? ORDER BY sort_order, name`,
    [businessId],
  );
  return rows.map(toBilliardTariff);
}

// An existing tariff keeps its creation time. Answers the tariff's id.
export async function saveBilliardTariff(tariff: BilliardTariffInput): Promise<string> {
  const id = tariff.id ?? crypto.randomUUID();
  const now = new Date().toISOString();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(
      `INSERT INTO billiard_tariffs (${TARIFF_COLUMNS}) VALUES (?, ?, ?, ?, ?, ?, ?, ?)
       ON CONFLICT(id) DO UPDATE SET name = excluded.name, duration_minutes = excluded.duration_minutes,
         price = excluded.price, sort_order = excluded.sort_order, updated_at = excluded.updated_at`,
      [id, tariff.businessId, tariff.name, tariff.durationMinutes, tariff.price, tariff.sortOrder, now, now],
    );
    const [row] = await tx.select<DbRow>(`SELECT ${TARIFF_COLUMNS} FROM billiard_tariffs WHERE id = ?`, [id]);
    if (row) held.upsert('billiard_tariffs', id, { ...row });
  });
  return id;
}

// Sessions and reservations that name the tariff keep its id.
export async function deleteBilliardTariff(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const { rowsAffected } = await tx.execute('DELETE FROM billiard_tariffs WHERE id = ?', [id]);
    if (rowsAffected > 0) held.delete('billiard_tariffs', id);
  });
}
