// Billiard tables: the list with each table's open session, creation and updates, each queued whole.
import { runInWriteScope, type WriteScope } from '@/account/sync';
import { getDb, type SqlValue } from '@/db/handle';
import type { BilliardTable, BilliardTablePatch, NewBilliardTable } from '../types';
import { SESSION_COLUMNS, toBilliardSession, toBilliardTable, type DbRow } from './rows';

const TABLE_COLUMNS = 'id, business_id, name, type, status, light_is_on, light_driver, light_config, sort_order, is_active, created_at, updated_at';

// Active tables, each once, with its earliest open session (sync may bring two).
export async function listBilliardTables(businessId: string): Promise<BilliardTable[]> {
  const db = await getDb();
  const [tables, sessions] = await Promise.all([
    db.select<DbRow>(`SELECT ${TABLE_COLUMNS} FROM billiard_tables WHERE business_id = ? AND is_active = 1 ORDER BY sort_order, name`, [businessId]),
    db.select<DbRow>(
      `SELECT ${SESSION_COLUMNS} FROM billiard_sessions WHERE business_id = ? AND ended_at IS NULL ORDER BY started_at, id`,
      [businessId],
    ),
  ]);
  const openByTable = new Map<string, ReturnType<typeof toBilliardSession>>();
  for (const row of sessions) {
    const session = toBilliardSession(row);
    if (!openByTable.has(session.tableId)) openByTable.set(session.tableId, session);
  }
  return tables.map((row) => {
    const table = toBilliardTable(row);
    const activeSession = openByTable.get(table.id);
    return activeSession ? { ...table, activeSession } : table;
  });
}

// Reads the table back and holds its upsert in column names.
export async function holdTableRow({ tx, held }: WriteScope, id: string): Promise<void> {
  const [row] = await tx.select<DbRow>(`SELECT ${TABLE_COLUMNS} FROM billiard_tables WHERE id = ?`, [id]);
  if (row) held.upsert('billiard_tables', id, { ...row });
}

export async function createBilliardTable(input: NewBilliardTable): Promise<string> {
  const id = crypto.randomUUID();
  const now = new Date().toISOString();
  await runInWriteScope(undefined, async (scope) => {
    await scope.tx.execute(
      `INSERT INTO billiard_tables (${TABLE_COLUMNS}) VALUES (?, ?, ?, ?, 'idle', 0, NULL, NULL, ?, 1, ?, ?)`,
      [id, input.businessId, input.name, input.type, input.sortOrder ?? 0, now, now],
    );
    await holdTableRow(scope, id);
  });
  return id;
}

const PATCH_COLUMNS: readonly [keyof BilliardTablePatch, string][] = [
  ['name', 'name'],
  ['type', 'type'],
  ['status', 'status'],
  ['lightIsOn', 'light_is_on'],
  ['lightDriver', 'light_driver'],
  ['lightConfig', 'light_config'],
  ['sortOrder', 'sort_order'],
  ['isActive', 'is_active'],
];

const toColumnValue = (value: unknown): SqlValue => (typeof value === 'boolean' ? (value ? 1 : 0) : (value as SqlValue));

// Sets the fields present in the patch (null counts as present); an empty patch writes nothing.
export async function updateBilliardTable(id: string, patch: BilliardTablePatch): Promise<void> {
  const present = PATCH_COLUMNS.filter(([field]) => field in patch);
  if (present.length === 0) return;
  const assignments = present.map(([, column]) => `${column} = ?`);
  const values = present.map(([field]) => toColumnValue(patch[field]));
  await runInWriteScope(undefined, async (scope) => {
    await scope.tx.execute(`UPDATE billiard_tables SET ${assignments.join(', ')}, updated_at = ? WHERE id = ?`, [
      ...values,
      new Date().toISOString(),
      id,
    ]);
    await holdTableRow(scope, id);
  });
}
