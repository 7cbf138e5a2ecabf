// Play sessions: start and end are each one transaction with the table's status (and, for the end, its
// income record), queued after the commit.
import { runInWriteScope, type WriteScope } from '@/account/sync';
import { roundMoney } from '@/app/money';
import { getDb } from '@/db/handle';
import { createTransaction } from '@/finance';
import { translate } from '@/i18n';
import type { BilliardSession, EndSessionInput, StartSessionInput } from '../types';
import { BilliardError } from './billiardError';
import { incomeIdOfSession } from './incomeId';
import { SESSION_COLUMNS, toBilliardSession, type DbRow } from './rows';
import { holdTableRow } from './tables';

async function holdSessionRow({ tx, held }: WriteScope, id: string): Promise<void> {
  const [row] = await tx.select<DbRow>(`SELECT ${SESSION_COLUMNS} FROM billiard_sessions WHERE id = ?`, [id]);
  if (row) held.upsert('billiard_sessions', id, { ...row });
}

// Refused while the table has an open session. Answers the new session's id.
export async function startBilliardSession(input: StartSessionInput): Promise<string> {
  const id = crypto.randomUUID();
  const now = new Date().toISOString();
  await runInWriteScope(undefined, async (scope) => {
    const [open] = await scope.tx.select<{ id: string }>('SELECT id FROM billiard_sessions WHERE table_id = ? AND ended_at IS NULL LIMIT 1', [
      input.tableId,
    ]);
    if (open) throw new BilliardError(translate('billiard.error.tableBusy', 'A game is already running at this table.'));
    await scope.tx.execute(
      `INSERT INTO billiard_sessions (id, business_id, table_id, tariff_id, started_at, rate_per_hour, scheduled_end_at, is_unlimited, note, created_at, updated_at)
       VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)`,
      [id, input.businessId, input.tableId, input.tariffId, now, input.scheduledEndAt, input.isUnlimited ? 1 : 0, input.note ?? null, now, now],
    );
    await scope.tx.execute("UPDATE billiard_tables SET status = 'playing', updated_at = ? WHERE id = ?", [now, input.tableId]);
    await holdSessionRow(scope, id);
    await holdTableRow(scope, input.tableId);
  });
  return id;
}

// Closes a session that is still open, records its income (above 0) and frees the table once no other session
// is open on it. Answers false when the session had already ended (a second click or another window): nothing
// is written then.
export async function endBilliardSession(sessionId: string, tableId: string, input: EndSessionInput): Promise<boolean> {
  const now = new Date().toISOString();
  const endedAt = input.endedAt ?? now;
  const amount = roundMoney(input.amount);
  const incomeId = await incomeIdOfSession(sessionId);
  return runInWriteScope(undefined, async (scope) => {
    const { rowsAffected } = await scope.tx.execute(
      `UPDATE billiard_sessions SET ended_at = ?, duration_minutes = ?, amount = ?, payment_method = ?, note = COALESCE(?, note), updated_at = ?
       WHERE id = ? AND ended_at IS NULL`,
      [endedAt, input.durationMinutes, amount, input.paymentMethod, input.note ?? null, now, sessionId],
    );
    if (rowsAffected === 0) return false;
    if (amount > 0) {
      await createTransaction(
        {
          id: incomeId,
          businessId: input.businessId,
          type: 'income',
          category: 'service',
          amount,
          date: endedAt.slice(0, 10),
          description: `Бильярд — ${input.tableName} — ${input.durationMinutes} мин`,
        },
        scope,
      );
    }
    await scope.tx.execute(
      `UPDATE billiard_tables SET status = 'idle', updated_at = ?
       WHERE id = ? AND NOT EXISTS (SELECT 1 FROM billiard_sessions WHERE table_id = ? AND ended_at IS NULL)`,
      [now, tableId, tableId],
    );
    await holdSessionRow(scope, sessionId);
    await holdTableRow(scope, tableId);
    return true;
  });
}

// Finished sessions, newest start first.
export async function listBilliardHistory(businessId: string, limit = 50): Promise<BilliardSession[]> {
  const rows = await (await getDb()).select<DbRow>(
    `SELECT ${SESSION_COLUMNS} FROM billiard_sessions WHERE business_id = ? AND ended_at IS NOT NULL ORDER BY started_at DESC LIMIT ?`,
    [businessId, limit],
  );
  return rows.map(toBilliardSession);
}
