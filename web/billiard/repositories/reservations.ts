// Reservations of a table for a client: upcoming ones listed by start, every write queued whole as read back.
import { runInWriteScope, type WriteScope } from '@/account/sync';
import { getDb, type SqlValue } from '@/db/handle';
import { translate } from '@/i18n';
import type { BilliardReservation, BilliardReservationPatch, NewBilliardReservation } from '../types';
import { toBilliardReservation, type DbRow } from './rows';
import { BilliardError } from './billiardError';

const RESERVATION_COLUMNS =
  'id, business_id, table_id, client_name, client_phone, reserved_from, reserved_until, tariff_id, status, note, created_at, updated_at';

// Not cancelled and not yet over (arrived ones stay until their end), by start.
export async function listBilliardReservations(businessId: string): Promise<BilliardReservation[]> {
  const rows = await (await getDb()).select<DbRow>(
    `SELECT ${RESERVATION_COLUMNS.split(', ').map((column) => `r.${column}`).join(', ')}, t.name AS table_name
     FROM billiard_reservations r LEFT JOIN billiard_tables t ON t.id = r.table_id
     WHERE r.business_id = ? AND r.reserved_until > ? AND r.status != 'cancelled'
     ORDER BY r.reserved_from, r.id`,
    [businessId, new Date().toISOString()],
  );
  return rows.map(toBilliardReservation);
}

function checkTimes(from: string, until: string): void {
  const start = Date.parse(from);
  const end = Date.parse(until);
  if (!Number.isFinite(start) || !Number.isFinite(end) || end <= start) {
    throw new BilliardError(translate('billiard.error.reservationTimes', 'The end of the reservation must be after its start.'));
  }
}

async function holdReservationRow({ tx, held }: WriteScope, id: string): Promise<void> {
  const [row] = await tx.select<DbRow>(`SELECT ${RESERVATION_COLUMNS} FROM billiard_reservations WHERE id = ?`, [id]);
  if (row) held.upsert('billiard_reservations', id, { ...row });
}

export async function createBilliardReservation(input: NewBilliardReservation): Promise<string> {
  checkTimes(input.reservedFrom, input.reservedUntil);
  const id = crypto.randomUUID();
  const now = new Date().toISOString();
  await runInWriteScope(undefined, async (scope) => {
    await scope.tx.execute(`INSERT INTO billiard_reservations (${RESERVATION_COLUMNS}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`, [
      id,
      input.businessId,
      input.tableId,
      input.clientName,
      input.clientPhone,
      input.reservedFrom,
      input.reservedUntil,
      input.tariffId,
      input.status,
      input.note,
      now,
      now,
    ]);
    await holdReservationRow(scope, id);
  });
  return id;
}

const PATCH_COLUMNS: readonly [keyof BilliardReservationPatch, string][] = [
  ['status', 'status'],
  ['note', 'note'],
  ['clientName', 'client_name'],
  ['clientPhone', 'client_phone'],
  ['reservedFrom', 'reserved_from'],
  ['reservedUntil', 'reserved_until'],
  ['tariffId', 'tariff_id'],
  ['tableId', 'table_id'],
];

// Sets the fields present in the patch; times that change are checked against the stored other end.
export async function updateBilliardReservation(id: string, patch: BilliardReservationPatch): Promise<void> {
  const present = PATCH_COLUMNS.filter(([field]) => field in patch);
  if (present.length === 0) return;
  await runInWriteScope(undefined, async (scope) => {
    if (patch.reservedFrom !== undefined || patch.reservedUntil !== undefined) {
      const [stored] = await scope.tx.select<DbRow>('SELECT reserved_from, reserved_until FROM billiard_reservations WHERE id = ?', [id]);
      checkTimes(patch.reservedFrom ?? String(stored?.reserved_from ?? ''), patch.reservedUntil ?? String(stored?.reserved_until ?? ''));
    }
    await scope.tx.execute(
      `UPDATE billiard_reservations SET ${present.map(([, column]) => `${column} = ?`).join(', ')}, updated_at = ? WHERE id = ?`,
      [...present.map(([field]) => (patch[field] ?? null) as SqlValue), new Date().toISOString(), id],
    );
    await holdReservationRow(scope, id);
  });
}

export function cancelBilliardReservation(id: string): Promise<void> {
  return updateBilliardReservation(id, { status: 'cancelled' });
}
