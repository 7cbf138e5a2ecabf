// A snapshot's backup as IndexedDB keeps it: each table's rows as JSON text in pieces, which the store copies as
// they are; cloning the rows themselves held the page's thread for seconds over 100,000 products.
import type { BackupFile, BackupRow, BackupTable } from './backupFile';
import { ROWS_PER_PIECE } from './exportBackup';

export interface PackedBackup {
  version: BackupFile['version'];
  exportedAt: string;
  tables: Partial<Record<BackupTable, string[]>>;
}

// Writes the pieces' text one at a time, awaiting `betweenPieces` after each.
export async function packBackup(backup: BackupFile, betweenPieces: () => Promise<void>): Promise<PackedBackup> {
  const tables: PackedBackup['tables'] = {};
  for (const [table, rows] of Object.entries(backup.tables) as [BackupTable, BackupRow[]][]) {
    const pieces: string[] = [];
    for (let at = 0; at < rows.length; at += ROWS_PER_PIECE) {
      pieces.push(JSON.stringify(rows.slice(at, at + ROWS_PER_PIECE)));
      await betweenPieces();
    }
    tables[table] = pieces;
  }
  return { version: backup.version, exportedAt: backup.exportedAt, tables };
}

export function unpackBackup(packed: PackedBackup): BackupFile {
  const tables: BackupFile['tables'] = {};
  for (const [table, pieces] of Object.entries(packed.tables) as [BackupTable, string[]][]) {
    tables[table] = pieces.flatMap((piece) => JSON.parse(piece) as BackupRow[]);
  }
  return { version: packed.version, exportedAt: packed.exportedAt, tables };
}
