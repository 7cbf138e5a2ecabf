// Replaces the database's contents with a backup: checked whole first, then one transaction that leaves
// the data exactly as it was when anything fails.
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { upsertBusiness } from '../business';
import { getDb } from '../handle';
import { runMigrations } from '../migrations/runner';
import { executeAll } from '../batchedWrites';
import { KEPT_ON_RESTORE } from '../tables';
import type { BatchStatement, DbHandle } from '../types';
import { BACKUP_FILE_VERSION, BACKUP_TABLES, isBackupTable, type BackupRow, type BackupTable } from './backupFile';
import { pruneToStoredRetention, readBackupSnapshot, storeBackupSnapshot } from './snapshots';

// Bound values per INSERT; SQLite allows 32766.
const MAX_VALUES_PER_INSERT = 16_000;

interface TableRows {
  table: BackupTable;
  rows: BackupRow[];
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

function isStorableValue(value: unknown): boolean {
  return value === null || typeof value === 'string' || (typeof value === 'number' && Number.isFinite(value));
}

function invalid(message: string): Error {
  return new Error(`Invalid backup file: ${message}`);
}

async function columnsOf(db: DbHandle, table: BackupTable): Promise<Set<string>> {
  const columns = await db.select<{ name: string }>('SELECT name FROM pragma_table_info(?)', [table]);
  return new Set(columns.map((column) => column.name));
}

function checkRows(table: BackupTable, rows: unknown, columns: Set<string>): BackupRow[] {
  if (!Array.isArray(rows)) throw invalid(`"${table}" is not a list of rows`);
  rows.forEach((row, index) => {
    const where = `row ${index + 1} of "${table}"`;
    if (!isPlainObject(row)) throw invalid(`${where} is not an object`);
    const keys = Object.keys(row);
    if (keys.length === 0) throw invalid(`${where} has no columns`);
    for (const key of keys) {
      if (!columns.has(key)) throw invalid(`"${table}" has no column ${JSON.stringify(key)}`);
      if (!isStorableValue(row[key])) throw invalid(`${where} holds a value of an unsupported kind in "${key}"`);
    }
  });
  return rows as BackupRow[];
}

// Everything a restore needs, checked against this database before anything is touched.
async function checkBackup(db: DbHandle, backup: unknown): Promise<TableRows[]> {
  if (!isPlainObject(backup) || backup.version !== BACKUP_FILE_VERSION) throw new Error('Unsupported backup version');
  const { tables } = backup;
  if (!isPlainObject(tables)) throw invalid('it holds no "tables" object');
  const unknown = Object.keys(tables).find((name) => !isBackupTable(name));
  if (unknown !== undefined) throw invalid(`unknown table ${JSON.stringify(unknown)}`);
  const checked: TableRows[] = [];
  for (const table of BACKUP_TABLES) {
    if (!Object.hasOwn(tables, table)) continue;
    const rows = checkRows(table, tables[table], await columnsOf(db, table));
    if (rows.length > 0) checked.push({ table, rows });
  }
  // Restoring it would only empty the database.
  if (checked.length === 0) throw invalid('it holds no rows');
  return checked;
}

interface BrokenReference {
  table: string;
  rowid: number | null;
  parent: string;
  fkid: number;
}

// Run inside the restore's transaction, before its commit: the first row pointing at a missing one fails it.
async function refuseBrokenReferences(tx: DbHandle): Promise<void> {
  const [broken] = await tx.select<BrokenReference>('PRAGMA foreign_key_check');
  if (!broken) return;
  const keys = await tx.select<{ id: number; from: string; to: string | null }>(
    'SELECT id, "from", "to" FROM pragma_foreign_key_list(?)',
    [broken.table],
  );
  const columns = keys.filter((key) => key.id === broken.fkid).map((key) => key.from);
  const [row] = broken.rowid === null || columns.length === 0
    ? []
    : await tx.select<BackupRow>(`SELECT ${columns.map(quoted).join(', ')} FROM ${quoted(broken.table)} WHERE rowid = ?`, [broken.rowid]);
  const reference = columns.map((column) => `${column} ${JSON.stringify(row?.[column] ?? null)}`).join(', ');
  throw invalid(`a row of "${broken.table}" (${reference}) points at a missing row of "${broken.parent}"`);
}

const quoted = (identifier: string) => `"${identifier.replaceAll('"', '""')}"`;

// Runs of rows with the same keys go in multi-row statements; each row keeps its own keys, so columns it
// lacks take their defaults.
function insertStatements({ table, rows }: TableRows): BatchStatement[] {
  const statements: BatchStatement[] = [];
  let start = 0;
  while (start < rows.length) {
    const keys = Object.keys(rows[start]);
    const signature = keys.join('\u0000');
    const limit = Math.max(1, Math.floor(MAX_VALUES_PER_INSERT / keys.length));
    let end = start + 1;
    while (end < rows.length && end - start < limit && Object.keys(rows[end]).join('\u0000') === signature) end += 1;
    const run = rows.slice(start, end);
    const placeholders = `(${keys.map(() => '?').join(', ')})`;
    statements.push({
      sql: `INSERT OR REPLACE INTO ${table} (${keys.map(quoted).join(', ')}) VALUES ${run.map(() => placeholders).join(', ')}`,
      values: run.flatMap((row) => keys.map((key) => row[key])),
    });
    start = end;
  }
  return statements;
}

// A table this database lacks (a migration that failed at start) holds nothing to delete; the export of the
// same database gave it as empty, so its own snapshots stay restorable.
async function emptyingStatements(tx: DbHandle): Promise<BatchStatement[]> {
  const present = new Set((await tx.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'table'")).map((row) => row.name));
  return [...BACKUP_TABLES]
    .reverse()
    .filter((table) => !KEPT_ON_RESTORE.includes(table) && present.has(table))
    .map((table) => ({ sql: `DELETE FROM ${table}` }));
}

// The first business of the file becomes the current one; without any, the stored business keeps its row.
async function settleCurrentBusiness(db: DbHandle): Promise<void> {
  const [row] = await db.select<Record<string, string | null>>('SELECT * FROM businesses LIMIT 1');
  const { business, setBusiness } = useBusinessStore.getState();
  if (row) {
    setBusiness({
      id: String(row.id),
      name: String(row.name),
      type: String(row.type),
      currency: String(row.currency),
      timezone: String(row.timezone),
      address: row.address ?? null,
      createdAt: String(row.created_at),
      updatedAt: String(row.updated_at),
    });
  } else if (business) {
    await upsertBusiness(business);
  }
}

export async function restoreBackup(backup: unknown): Promise<void> {
  const db = await getDb();
  const restored = await checkBackup(db, backup);
  // Pruned only once the restore has succeeded: a failed restore never costs an older snapshot (perhaps the
  // one being restored).
  await storeBackupSnapshot();
  await db.transaction(
    async (tx) => {
      await executeAll(tx, [...(await emptyingStatements(tx)), ...restored.flatMap(insertStatements)]);
      await refuseBrokenReferences(tx);
    },
    { foreignKeys: false },
  );
  await runMigrations();
  await settleCurrentBusiness(db);
  await pruneToStoredRetention();
}

// A file that is not JSON fails here, before anything is touched.
export async function importBackupFile(file: Pick<Blob, 'text'>): Promise<void> {
  await restoreBackup(JSON.parse(await file.text()));
}

export async function restoreBackupSnapshot(id: string): Promise<void> {
  const snapshot = await readBackupSnapshot(id);
  if (!snapshot) throw new Error('Backup not found');
  await restoreBackup(snapshot.backup);
}
