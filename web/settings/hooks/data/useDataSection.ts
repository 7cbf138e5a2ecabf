import { useQuery, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { toast, useConfirm } from '@/app/ui';
import {
  createBackupSnapshot,
  deleteBackupSnapshot,
  downloadBackup,
  getAutoBackupSettings,
  listBackupSnapshots,
  saveAutoBackupSettings,
  type AutoBackupSettings,
} from '@/db/backup';
import { useTranslate } from '@/i18n';
import { importBackup, restoreSnapshot } from '../../repositories/dataMaintenance';
import { settingsKeys } from '../settingsKeys';

// One data action at a time: the others are disabled while it runs.
export type DataAction = { kind: 'create' | 'export' | 'import' | 'settings' } | { kind: 'restore' | 'delete'; id: string };

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

async function readBackups() {
  const [settings, snapshots] = await Promise.all([getAutoBackupSettings(), listBackupSnapshots()]);
  return { settings, snapshots };
}

export function useDataSection() {
  const t = useTranslate();
  const confirm = useConfirm();
  const client = useQueryClient();
  const signedIn = useAuthStore((s) => s.accessToken !== null || s.refreshToken !== null);
  const backups = useQuery({ queryKey: settingsKeys.backups(), queryFn: readBackups });
  const [running, setRunning] = useState<DataAction | null>(null);
  const [shownSettings, setShownSettings] = useState<AutoBackupSettings | null>(null);
  const [importError, setImportError] = useState<string | null>(null);
  const [imported, setImported] = useState(false);

  const rereadBackups = () => client.invalidateQueries({ queryKey: settingsKeys.backups() });

  // Runs one action unless another runs; the busy state ends in every case.
  const run = async (action: DataAction, work: () => Promise<void>) => {
    if (running) return;
    setRunning(action);
    try {
      await work();
    } finally {
      setRunning(null);
    }
  };

  const changeSettings = (changes: Partial<AutoBackupSettings>) => {
    const current = shownSettings ?? backups.data?.settings;
    if (!current) return;
    setShownSettings({ ...current, ...changes });
    void run({ kind: 'settings' }, async () => {
      try {
        await saveAutoBackupSettings(changes);
      } catch (error) {
        toast.error(messageOf(error, t('settings.data.exportError', 'Export failed')));
      }
      await rereadBackups();
      setShownSettings(null);
    });
  };

  const createNow = () =>
    void run({ kind: 'create' }, async () => {
      try {
        await createBackupSnapshot();
        await rereadBackups();
        toast.success(t('settings.data.auto.created', 'Backup created'));
      } catch (error) {
        toast.error(messageOf(error, t('settings.data.exportError', 'Export failed')));
      }
    });

  // After a restore every screen reads the database again, and the restore points are read again.
  const afterRestore = () => client.invalidateQueries();

  const askRestore = () =>
    confirm({
      title: t('settings.data.auto.restoreTitle', 'Restore this backup?'),
      message: t('settings.data.auto.restoreWarning', 'Current data on this device will be replaced with the selected backup.'),
      confirmLabel: t('settings.data.auto.restore', 'Restore'),
      variant: 'danger',
    });

  const restore = async (id: string) => {
    if (running || !(await askRestore())) return;
    await run({ kind: 'restore', id }, async () => {
      try {
        await restoreSnapshot(id);
        toast.success(t('settings.data.restored', 'Data restored'));
      } catch (error) {
        toast.error(messageOf(error, t('settings.data.restoreError', 'Restore failed')));
      }
      await afterRestore();
    });
  };

  const remove = (id: string) =>
    void run({ kind: 'delete', id }, async () => {
      try {
        await deleteBackupSnapshot(id);
      } catch (error) {
        toast.error(messageOf(error, t('settings.data.restoreError', 'Restore failed')));
      }
      await rereadBackups();
    });

  const exportFile = () =>
    void run({ kind: 'export' }, async () => {
      try {
        await downloadBackup();
        toast.success(t('settings.data.exportSuccess', 'Backup downloaded'));
      } catch (error) {
        toast.error(messageOf(error, t('settings.data.exportError', 'Export failed')));
      }
    });

  const importFile = async (file: File | undefined) => {
    if (!file || running || !(await askRestore())) return;
    setImportError(null);
    setImported(false);
    await run({ kind: 'import' }, async () => {
      try {
        await importBackup(file);
        setImported(true);
        setTimeout(() => setImported(false), 3000);
      } catch (error) {
        setImportError(messageOf(error, t('settings.data.restoreError', 'Restore failed')));
      }
      await afterRestore();
    });
  };

  return {
    loaded: backups.data !== undefined,
    settings: shownSettings ?? backups.data?.settings ?? null,
    snapshots: backups.data?.snapshots ?? [],
    running,
    // Restoring while signed in is refused: the server would take the restored rows away again.
    restoreRefused: signedIn,
    importError,
    imported,
    changeSettings,
    createNow,
    restore: (id: string) => void restore(id),
    remove,
    exportFile,
    importFile: (file: File | undefined) => void importFile(file),
  };
}
