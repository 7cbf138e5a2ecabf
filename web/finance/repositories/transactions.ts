// Manual income and expense records. A write is one transaction; its sync operation (the row as read back)
// is queued after the commit, or joins the caller's write scope.
import { runInWriteScope, type WriteScope } from '@/account/sync';
import { getDb, type SqlValue } from '@/db/handle';
import type { FinanceTransaction, NewFinanceTransaction, TransactionFilter } from '../types';
import { TRANSACTION_COLUMNS, toFinanceTransaction, type DbRow } from './rows';
import { checkNewTransaction } from './transactionInput';

const DEFAULT_LIMIT = 200;

// The type and the amount are checked by the table; a failed insert queues nothing. Answers the new id.
export async function createTransaction(input: NewFinanceTransaction, scope?: WriteScope): Promise<string> {
  checkNewTransaction(input);
  return runInWriteScope(scope, async ({ tx, held }) => {
    const id = input.id ?? crypto.randomUUID();
    const now = new Date().toISOString();
    await tx.execute(`INSERT INTO finance_transactions (${TRANSACTION_COLUMNS}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`, [
      id,
      input.businessId,
      input.type,
      input.category,
      input.amount,
      input.date,
      input.description ?? null,
      now,
      now,
    ]);
    const [row] = await tx.select<DbRow>(`SELECT ${TRANSACTION_COLUMNS} FROM finance_transactions WHERE id = ?`, [id]);
    held.upsert('finance_transactions', id, { ...row });
    return id;
  });
}

export async function deleteTransaction(id: string, scope?: WriteScope): Promise<void> {
  await runInWriteScope(scope, async ({ tx, held }) => {
    const { rowsAffected } = await tx.execute('DELETE FROM finance_transactions WHERE id = ?', [id]);
    if (rowsAffected > 0) held.delete('finance_transactions', id);
  });
}

// Newest first (by date, then creation); both dates are included.
export async function fetchTransactions(businessId: string, filter: TransactionFilter = {}): Promise<FinanceTransaction[]> {
  const conditions = ['business_id = ?'];
  const values: SqlValue[] = [businessId];
  if (filter.type) {
    conditions.push('type = ?');
    values.push(filter.type);
  }
  if (filter.dateFrom) {
    conditions.push('date >= ?');
    values.push(filter.dateFrom);
  }
  if (filter.dateTo) {
    conditions.push('date <= ?');
    values.push(filter.dateTo);
  }
  const limit = filter.limit === undefined ? DEFAULT_LIMIT : filter.limit;
  const rows = await (await getDb()).select<DbRow>(
    `SELECT ${TRANSACTION_COLUMNS} FROM finance_transactions WHERE ${conditions.join(' AND ')} ORDER BY date DESC, created_at DESC${limit === null ? '' : ' LIMIT ?'}`,
    limit === null ? values : [...values, limit],
  );
  return rows.map(toFinanceTransaction);
}
