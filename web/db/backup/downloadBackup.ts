// Offers the export to the user as "velmar-backup-<UTC date>.json".
import { downloadBlob } from '@/app/export/downloadBlob';
import { exportFileName } from '@/app/export/exportDate';
import { exportBackup } from './exportBackup';

export function backupFileName(now?: Date): string {
  return exportFileName('velmar-backup', 'json', now);
}

export async function downloadBackup(): Promise<void> {
  const backup = await exportBackup();
  downloadBlob(new Blob([JSON.stringify(backup, null, 2)], { type: 'application/json' }), backupFileName());
}
