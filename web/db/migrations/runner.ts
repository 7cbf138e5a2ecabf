// Brings the database up to the last schema version, recording each applied version in schema_version.
import { getDb } from '../handle';
import { isMissingTable, sqlErrorMessage } from '../sqlErrors';
import type { DbHandle } from '../types';
import type { SchemaMigration } from './list';

// The version of the last migration in list.ts (its test checks that they agree).
export const LATEST_SCHEMA_VERSION = 33;

const EXISTING_COLUMN_WARNING = '[migrations] column already exists, skipping:';

function isExistingColumn(statement: string, error: unknown): boolean {
  return /alter table/i.test(statement) && sqlErrorMessage(error).toLowerCase().includes('duplicate column name');
}

export function splitStatements(script: string): string[] {
  return script
    .split(';')
    .map((statement) => statement.trim())
    .filter((statement) => statement.length > 0);
}

// An added column that already exists (another creator ran first) is skipped with a warning.
export async function applyMigrationScript(db: DbHandle, script: string): Promise<void> {
  for (const statement of splitStatements(script)) {
    try {
      await db.execute(statement);
    } catch (error) {
      if (!isExistingColumn(statement, error)) throw error;
      console.warn(EXISTING_COLUMN_WARNING, statement.slice(0, 80));
    }
  }
}

// Recorded only once every statement of the migration has succeeded.
export async function applyMigration(db: DbHandle, migration: SchemaMigration): Promise<void> {
  await migration.before?.(db);
  await applyMigrationScript(db, migration.sql);
  await migration.after?.(db);
  await db.execute('INSERT OR REPLACE INTO schema_version (version) VALUES (?)', [migration.version]);
}

// One read on a database that has the table (every start after the first); a new file gets the table first.
async function readSchemaVersion(db: DbHandle): Promise<number> {
  try {
    const [row] = await db.select<{ version: number | null }>('SELECT MAX(version) as version FROM schema_version');
    return row?.version ?? 0;
  } catch (error) {
    if (!isMissingTable(error)) throw error;
    await db.execute('CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)');
    return 0;
  }
}

// Only versions above the highest recorded one run; each statement stands on its own. The scripts load only when
// the database is behind, so a start on an up-to-date file reads none of them.
export async function runMigrations(): Promise<void> {
  const db = await getDb();
  const current = await readSchemaVersion(db);
  if (current >= LATEST_SCHEMA_VERSION) return;
  const { SCHEMA_MIGRATIONS } = await import('./list');
  for (const migration of SCHEMA_MIGRATIONS) {
    if (migration.version > current) await applyMigration(db, migration);
  }
}
