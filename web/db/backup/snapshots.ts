// Automatic snapshots: complete exports kept on this device, their settings, pruning and the start-up run.
import type { BackupFile } from './backupFile';
import { exportBackup, otherTasksFirst } from './exportBackup';
import { packBackup, unpackBackup, type PackedBackup } from './packedBackup';
import { SETTINGS_KEY, SETTINGS_STORE, SNAPSHOTS_STORE, withBackupStore } from './snapshotStore';

export type AutoBackupFrequency = 'daily' | 'weekly';

export interface AutoBackupSettings {
  enabled: boolean;
  frequency: AutoBackupFrequency;
  // Number of snapshots kept, at least 1.
  retention: number;
}

export interface BackupSnapshotEntry {
  id: string;
  createdAt: string;
}

export interface BackupSnapshot extends BackupSnapshotEntry {
  backup: BackupFile;
}

// As stored: the backup packed, or (snapshots stored before packing) the file itself.
type StoredSnapshot = BackupSnapshotEntry & ({ packed: PackedBackup } | { backup: BackupFile });

export const DEFAULT_AUTO_BACKUP_SETTINGS: AutoBackupSettings = { enabled: true, frequency: 'weekly', retention: 3 };

const DAY_MS = 86_400_000;
const WEEK_MS = 7 * DAY_MS;

// The usable fields of a stored or given settings object; anything else is left to the layer below.
function usableFields(raw: unknown): Partial<AutoBackupSettings> {
  if (typeof raw !== 'object' || raw === null) return {};
  const { enabled, frequency, retention } = raw as Record<string, unknown>;
  const fields: Partial<AutoBackupSettings> = {};
  if (typeof enabled === 'boolean') fields.enabled = enabled;
  if (frequency === 'daily' || frequency === 'weekly') fields.frequency = frequency;
  if (typeof retention === 'number' && Number.isFinite(retention)) fields.retention = Math.max(1, Math.floor(retention));
  return fields;
}

function readStoredSettings(): Promise<unknown> {
  return withBackupStore(SETTINGS_STORE, 'readonly', (store) => store.get(SETTINGS_KEY));
}

export async function getAutoBackupSettings(): Promise<AutoBackupSettings> {
  return { ...DEFAULT_AUTO_BACKUP_SETTINGS, ...usableFields(await readStoredSettings()) };
}

// The given fields are laid over the stored settings and the defaults, so a partial object changes only
// what it names; the result is stored whole and the snapshots are pruned to its retention.
export async function saveAutoBackupSettings(settings: Partial<AutoBackupSettings>): Promise<AutoBackupSettings> {
  const merged = { ...(await getAutoBackupSettings()), ...usableFields(settings) };
  await withBackupStore(SETTINGS_STORE, 'readwrite', (store) => store.put(merged, SETTINGS_KEY));
  await pruneBackupSnapshots(merged.retention);
  return merged;
}

// Newest first, without their backups.
export async function listBackupSnapshots(): Promise<BackupSnapshotEntry[]> {
  const snapshots = await withBackupStore<StoredSnapshot[]>(SNAPSHOTS_STORE, 'readonly', (store) => store.getAll());
  return snapshots
    .map(({ id, createdAt }) => ({ id, createdAt }))
    .sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}

// Keeps the newest `retention` snapshots; reads only the keys, not the backups themselves.
export async function pruneBackupSnapshots(retention: number): Promise<void> {
  const oldestFirst = await withBackupStore(SNAPSHOTS_STORE, 'readonly', (store) =>
    store.index('createdAt').getAllKeys(),
  );
  const surplus = oldestFirst.slice(0, Math.max(0, oldestFirst.length - Math.max(1, retention)));
  await Promise.all(surplus.map((id) => deleteBackupSnapshot(String(id))));
}

export async function pruneToStoredRetention(): Promise<void> {
  await pruneBackupSnapshots((await getAutoBackupSettings()).retention);
}

// A snapshot of the current data, not pruned yet.
export async function storeBackupSnapshot(): Promise<BackupSnapshot> {
  const backup = await exportBackup();
  const entry: BackupSnapshotEntry = { id: crypto.randomUUID(), createdAt: new Date().toISOString() };
  const stored: StoredSnapshot = { ...entry, packed: await packBackup(backup, otherTasksFirst) };
  await withBackupStore(SNAPSHOTS_STORE, 'readwrite', (store) => store.put(stored));
  return { ...entry, backup };
}

export async function createBackupSnapshot(): Promise<BackupSnapshot> {
  const snapshot = await storeBackupSnapshot();
  await pruneToStoredRetention();
  return snapshot;
}

export async function deleteBackupSnapshot(id: string): Promise<void> {
  await withBackupStore(SNAPSHOTS_STORE, 'readwrite', (store) => store.delete(id));
}

export async function readBackupSnapshot(id: string): Promise<BackupSnapshot | undefined> {
  const stored = await withBackupStore<StoredSnapshot | undefined>(SNAPSHOTS_STORE, 'readonly', (store) => store.get(id));
  if (!stored) return undefined;
  const { id: storedId, createdAt } = stored;
  return { id: storedId, createdAt, backup: 'packed' in stored ? unpackBackup(stored.packed) : stored.backup };
}

async function newestSnapshotTime(): Promise<string | undefined> {
  const cursor = await withBackupStore(SNAPSHOTS_STORE, 'readonly', (store) =>
    store.index('createdAt').openKeyCursor(null, 'prev'),
  );
  return cursor ? String(cursor.key) : undefined;
}

// Once per start: a snapshot when none exists or the newest is at least a day (daily) or a week old.
export async function runAutoBackupIfDue(): Promise<void> {
  const settings = await getAutoBackupSettings();
  if (!settings.enabled) return;
  const newest = await newestSnapshotTime();
  const interval = settings.frequency === 'daily' ? DAY_MS : WEEK_MS;
  if (newest === undefined || Date.now() - Date.parse(newest) >= interval) await createBackupSnapshot();
}
