// The JSON backup of the local database: every table but the migration record and the tax tables.

import { BACKED_UP_TABLES, type TableName } from '../tables';

// Parents before children.
export const BACKUP_TABLES = BACKED_UP_TABLES;

export type BackupTable = TableName;

export type BackupValue = string | number | null;
export type BackupRow = Record<string, BackupValue>;

export interface BackupFile {
  version: 1;
  exportedAt: string;
  tables: Partial<Record<BackupTable, BackupRow[]>>;
}

export const BACKUP_FILE_VERSION = 1;

export function isBackupTable(name: string): name is BackupTable {
  return (BACKUP_TABLES as readonly string[]).includes(name);
}
