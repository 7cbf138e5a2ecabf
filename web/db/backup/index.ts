// Backups for the settings screen and start-up.
export { BACKUP_TABLES, type BackupFile } from './backupFile';
export { exportBackup } from './exportBackup';
export { backupFileName, downloadBackup } from './downloadBackup';
export { importBackupFile, restoreBackup, restoreBackupSnapshot } from './restoreBackup';
export {
  createBackupSnapshot,
  deleteBackupSnapshot,
  getAutoBackupSettings,
  listBackupSnapshots,
  readBackupSnapshot,
  runAutoBackupIfDue,
  saveAutoBackupSettings,
  type AutoBackupFrequency,
  type AutoBackupSettings,
  type BackupSnapshot,
  type BackupSnapshotEntry,
} from './snapshots';
