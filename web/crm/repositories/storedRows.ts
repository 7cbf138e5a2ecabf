// Rows read back inside a write's transaction, under their column names, as sync operations carry them.
import type { DbHandle } from '@/db/types';

export type StoredRow = Record<string, unknown>;

type ClientTable = 'counterparties' | 'client_comments' | 'client_reminders' | 'client_prices' | 'client_payments';

export async function storedRow(tx: DbHandle, table: ClientTable, id: string): Promise<StoredRow | undefined> {
  const [row] = await tx.select<StoredRow>(`SELECT * FROM ${table} WHERE id = ?`, [id]);
  return row;
}
