// Reads every backup table whole into a BackupFile: all tables in one read transaction, so the file holds one state
// of the data, each in pieces in rowid order with a pause between two pieces, so that no answer holds the page's
// thread for long (in the shell the snapshot holds back no other statement either).
import { getDb } from '../handle';
import { isMissingTable, sqlErrorMessage } from '../sqlErrors';
import type { SnapshotReader } from '../types';
import { BACKUP_FILE_VERSION, BACKUP_TABLES, type BackupFile, type BackupRow, type BackupTable } from './backupFile';

export const ROWS_PER_PIECE = 2_000;

export interface ExportOptions {
  // Awaited between two pieces; by default the page's other tasks run.
  betweenPieces?: () => Promise<void>;
}

export const otherTasksFirst = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function readPieces(reader: SnapshotReader, table: BackupTable, betweenPieces: () => Promise<void>): Promise<BackupRow[]> {
  const rows: BackupRow[] = [];
  let after: number | null = null;
  for (;;) {
    const where: string = after === null ? '' : 'WHERE rowid > ?';
    const values: number[] = after === null ? [] : [after];
    const piece = await reader.select<BackupRow>(`SELECT * FROM ${table} ${where} ORDER BY rowid LIMIT ${ROWS_PER_PIECE}`, values);
    for (const row of piece) rows.push(row);
    if (piece.length < ROWS_PER_PIECE) return rows;
    const [last]: { position: number }[] = await reader.select<{ position: number }>(
      `SELECT rowid AS position FROM ${table} ${where} ORDER BY rowid LIMIT 1 OFFSET ${ROWS_PER_PIECE - 1}`,
      values,
    );
    after = last.position;
    await betweenPieces();
  }
}

// A table this database does not have yet is empty in the file; any other read failure fails the export,
// so a backup never silently lacks data.
async function readTable(reader: SnapshotReader, table: BackupTable, betweenPieces: () => Promise<void>): Promise<BackupRow[]> {
  try {
    return await readPieces(reader, table, betweenPieces);
  } catch (error) {
    if (isMissingTable(error)) return [];
    throw new Error(`Could not read ${table}: ${sqlErrorMessage(error)}`, { cause: error });
  }
}

export async function exportBackup({ betweenPieces = otherTasksFirst }: ExportOptions = {}): Promise<BackupFile> {
  const db = await getDb();
  const tables = await db.readSnapshot(async (reader) => {
    const read: BackupFile['tables'] = {};
    for (const table of BACKUP_TABLES) read[table] = await readTable(reader, table, betweenPieces);
    return read;
  });
  return { version: BACKUP_FILE_VERSION, exportedAt: new Date().toISOString(), tables };
}
