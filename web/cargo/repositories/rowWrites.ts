// Statement helpers the cargo writers share: whole rows read back and queued, updates of given fields.
import type { HeldSyncOperations } from '@/account/sync';
import { toSnakeCase } from '@/account/sync';
import type { DbHandle, SqlValue } from '@/db/types';
import type { Row } from './rows';

export const newId = (): string => crypto.randomUUID();

// Reads the rows back inside the transaction, in the order of the ids, and holds an upsert of each whole row.
export async function holdRowsOf(tx: DbHandle, held: HeldSyncOperations, table: string, ids: readonly string[]): Promise<Row[]> {
  if (ids.length === 0) return [];
  const rows = await tx.select<Row>(`SELECT t.* FROM json_each(?) j JOIN ${table} t ON t.id = j.value ORDER BY j.key`, [JSON.stringify(ids)]);
  for (const row of rows) held.upsert(table, String(row.id), row);
  return rows;
}

// "UPDATE <table> SET updated_at = ?, <column> = ? ... WHERE id = ?" over the fields given (null clears one).
export async function updateFields(
  tx: DbHandle,
  table: string,
  id: string,
  changes: Readonly<Record<string, SqlValue>>,
  allowed: readonly string[],
  updatedAt: string,
): Promise<number> {
  const fields = Object.entries(changes).filter(([key, value]) => value !== undefined && allowed.includes(key));
  const sets = fields.map(([key]) => `${toSnakeCase(key)} = ?`);
  const result = await tx.execute(`UPDATE ${table} SET ${['updated_at = ?', ...sets].join(', ')} WHERE id = ?`, [
    updatedAt,
    ...fields.map(([, value]) => value ?? null),
    id,
  ]);
  return result.rowsAffected;
}

export function insertRow(tx: DbHandle, table: string, row: Readonly<Record<string, SqlValue>>) {
  const columns = Object.keys(row);
  return tx.execute(
    `INSERT INTO ${table} (${columns.join(', ')}) VALUES (${columns.map(() => '?').join(', ')})`,
    columns.map((column) => row[column] ?? null),
  );
}
