// Reads every backup table whole into a BackupFile.
import { getDb } from '../handle';
import { isMissingTable, sqlErrorMessage } from '../sqlErrors';
import type { DbHandle } from '../types';
import { BACKUP_FILE_VERSION, BACKUP_TABLES, type BackupFile, type BackupRow, type BackupTable } from './backupFile';

// A table this database does not have yet is empty in the file; any other read failure fails the export,
// so a backup never silently lacks data.
async function readTable(db: DbHandle, table: BackupTable): Promise<BackupRow[]> {
  try {
    return await db.select<BackupRow>(`SELECT * FROM ${table}`);
  } catch (error) {
    if (isMissingTable(error)) return [];
    throw new Error(`Could not read ${table}: ${sqlErrorMessage(error)}`, { cause: error });
  }
}

export async function exportBackup(): Promise<BackupFile> {
  const db = await getDb();
  const tables: BackupFile['tables'] = {};
  for (const table of BACKUP_TABLES) tables[table] = await readTable(db, table);
  return { version: BACKUP_FILE_VERSION, exportedAt: new Date().toISOString(), tables };
}
