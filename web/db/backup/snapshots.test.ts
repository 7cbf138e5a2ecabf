import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { resetTestDb } from '../../../tests/unit/testDb';
import { deleteSnapshotDatabase } from '../../../tests/unit/snapshotDatabase';
import { runMigrations } from '../migrations/runner';
import { SETTINGS_KEY, SETTINGS_STORE, withBackupStore } from './snapshotStore';
import {
  createBackupSnapshot,
  getAutoBackupSettings,
  listBackupSnapshots,
  readBackupSnapshot,
  runAutoBackupIfDue,
  saveAutoBackupSettings,
} from './snapshots';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const START = Date.parse('2024-05-01T08:00:00.000Z');
const HOUR = 3_600_000;

// One snapshot per given hour after START, oldest first.
async function snapshotsAt(...hours: number[]): Promise<void> {
  for (const hour of hours) {
    vi.setSystemTime(START + hour * HOUR);
    await createBackupSnapshot();
  }
}

const snapshotTimes = async () => (await listBackupSnapshots()).map((snapshot) => snapshot.createdAt);
const at = (hour: number) => new Date(START + hour * HOUR).toISOString();

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(START);
  resetTestDb();
  await runMigrations();
  await deleteSnapshotDatabase();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('settings', () => {
  it('fills the defaults in', async () => {
    expect(await getAutoBackupSettings()).toEqual({ enabled: true, frequency: 'weekly', retention: 3 });
  });

  it('lays saved fields over the stored ones, so a partial save keeps the rest and every snapshot', async () => {
    await saveAutoBackupSettings({ retention: 5, frequency: 'daily' });
    await snapshotsAt(1, 2, 3, 4);
    await saveAutoBackupSettings({ enabled: false });
    expect(await getAutoBackupSettings()).toEqual({ enabled: false, frequency: 'daily', retention: 5 });
    expect(await snapshotTimes()).toHaveLength(4);
  });

  it.each([
    [0, 1],
    [-4, 1],
    [2.7, 2],
  ])('keeps at least one snapshot: retention %d becomes %d', async (retention, kept) => {
    await snapshotsAt(1, 2, 3);
    expect((await saveAutoBackupSettings({ retention })).retention).toBe(kept);
    expect(await snapshotTimes()).toEqual([at(3), at(2), at(1)].slice(0, kept));
  });

  it('reads a stored record with unusable fields as defaults', async () => {
    await withBackupStore(SETTINGS_STORE, 'readwrite', (store) => store.put({ retention: 0, frequency: 'hourly', enabled: 'yes' }, SETTINGS_KEY));
    expect(await getAutoBackupSettings()).toEqual({ enabled: true, frequency: 'weekly', retention: 1 });
  });
});

describe('retention', () => {
  it('writes a fourth snapshot and deletes the oldest when three are kept', async () => {
    await snapshotsAt(1, 2, 3, 4);
    expect(await snapshotTimes()).toEqual([at(4), at(3), at(2)]);
  });

  it('deletes the two oldest when retention 3 is saved over five snapshots', async () => {
    await saveAutoBackupSettings({ retention: 5 });
    await snapshotsAt(1, 2, 3, 4, 5);
    await saveAutoBackupSettings({ retention: 3 });
    expect(await snapshotTimes()).toEqual([at(5), at(4), at(3)]);
  });

  it('stores a complete export in each snapshot, listed without it', async () => {
    const snapshot = await createBackupSnapshot();
    expect(snapshot.backup.tables.units).toHaveLength(7);
    expect(await readBackupSnapshot(snapshot.id)).toEqual(snapshot);
    expect(await listBackupSnapshots()).toEqual([{ id: snapshot.id, createdAt: snapshot.createdAt }]);
  });
});

describe('runAutoBackupIfDue', () => {
  it.each([
    ['daily', 23, false],
    ['daily', 24, true],
    ['weekly', 24 * 7 - 1, false],
    ['weekly', 24 * 7, true],
  ] as const)('%s, newest snapshot %d hours old: snapshot taken %s', async (frequency, age, taken) => {
    await saveAutoBackupSettings({ frequency });
    await snapshotsAt(0);
    vi.setSystemTime(START + age * HOUR);
    await runAutoBackupIfDue();
    expect(await snapshotTimes()).toEqual(taken ? [at(age), at(0)] : [at(0)]);
  });

  it('takes the first snapshot when none exists', async () => {
    await runAutoBackupIfDue();
    expect(await snapshotTimes()).toEqual([at(0)]);
  });

  it('takes nothing while switched off, even without any snapshot', async () => {
    await saveAutoBackupSettings({ enabled: false });
    await runAutoBackupIfDue();
    expect(await snapshotTimes()).toEqual([]);
  });
});
