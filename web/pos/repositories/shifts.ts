// Cash shifts: open, list, close. Each write queues its row in its own transaction.
import { nowIso, runInWriteScope } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getDb } from '@/db/handle';
import { InputError } from '@/db/inputError';
import type { PosSession, PosSessionOpenInput } from '../types';
import { SESSION_COLUMNS, toPosSession, type DbRow } from './rows';

const SESSION_FROM = 'FROM pos_sessions s LEFT JOIN warehouses w ON w.id = s.warehouse_id';

export class ShiftClosedError extends Error {
  constructor() {
    super('The shift is already closed');
  }
}

export async function getOpenPosSession(businessId: string): Promise<PosSession | null> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT ${SESSION_COLUMNS} ${SESSION_FROM} WHERE s.business_id = ? AND s.status = 'open' ORDER BY s.opened_at DESC LIMIT 1`,
    [businessId],
  );
  return rows.length ? toPosSession(rows[0]) : null;
}

export async function listPosSessions(businessId: string, limit = 20): Promise<PosSession[]> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT ${SESSION_COLUMNS} ${SESSION_FROM} WHERE s.business_id = ? ORDER BY s.opened_at DESC LIMIT ?`,
    [businessId, limit],
  );
  return rows.map(toPosSession);
}

function checkOpeningCash(openingCash: number): void {
  if (!Number.isFinite(openingCash) || openingCash < 0) throw new RangeError('Opening cash must be a number of at least 0');
}

// One open shift per business at a time, checked in the transaction that opens it (a second till or a stale
// screen finds the one another opened).
export async function openPosSession(input: PosSessionOpenInput): Promise<string> {
  checkOpeningCash(input.openingCash);
  const id = crypto.randomUUID();
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const [state] = await tx.select<{ openShifts: number; warehouseActive: number | null }>(
      `SELECT (SELECT COUNT(*) FROM pos_sessions WHERE business_id = ? AND status = 'open') AS openShifts,
              (SELECT is_active FROM warehouses WHERE id = ? AND business_id = ?) AS warehouseActive`,
      [input.businessId, input.warehouseId, input.businessId],
    );
    if (state.openShifts > 0) throw new InputError({ field: 'businessId', message: 'A shift is already open: close it before opening another' });
    if (state.warehouseActive === null) throw new InputError({ field: 'warehouseId', message: 'The warehouse is not found' });
    if (!state.warehouseActive) throw new InputError({ field: 'warehouseId', message: 'The warehouse is archived' });
    await tx.execute(
      "INSERT INTO pos_sessions (id, business_id, warehouse_id, cashier_name, status, opening_cash, opened_at, created_at, updated_at) VALUES (?, ?, ?, ?, 'open', ?, ?, ?, ?)",
      [id, input.businessId, input.warehouseId, input.cashierName, input.openingCash, now, now, now],
    );
    const [stored] = await tx.select<DbRow>('SELECT * FROM pos_sessions WHERE id = ?', [id]);
    held.upsert('pos_sessions', id, { ...stored, opened_by: input.openedBy ?? useAuthStore.getState().user?.id ?? null });
  });
  return id;
}

// Closes only an open shift: closing a closed one again is refused and changes nothing. An unknown id
// changes nothing.
export async function closePosSession(sessionId: string, closingCash: number, note?: string): Promise<void> {
  if (!Number.isFinite(closingCash) || closingCash < 0) throw new RangeError('Closing cash must be a number of at least 0');
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const result = await tx.execute(
      "UPDATE pos_sessions SET status = 'closed', closing_cash = ?, closed_at = ?, note = COALESCE(?, note), updated_at = ? WHERE id = ? AND status = 'open'",
      [closingCash, now, note ?? null, now, sessionId],
    );
    const [row] = await tx.select<DbRow>(
      'SELECT business_id, warehouse_id, cashier_name, opening_cash, opened_at, created_at FROM pos_sessions WHERE id = ?',
      [sessionId],
    );
    if (!row) return;
    if (result.rowsAffected === 0) throw new ShiftClosedError();
    held.upsert('pos_sessions', sessionId, {
      id: sessionId,
      business_id: row.business_id,
      warehouse_id: row.warehouse_id,
      cashier_name: row.cashier_name,
      status: 'closed',
      opening_cash: row.opening_cash,
      closing_cash: closingCash,
      opened_at: row.opened_at,
      closed_at: now,
      note: note ?? null,
      created_at: row.created_at,
      updated_at: now,
    });
  });
}
