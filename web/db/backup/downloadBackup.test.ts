import { beforeEach, describe, expect, it, vi } from 'vitest';
import { resetTestDb } from '../../../tests/unit/testDb';
import { runMigrations } from '../migrations/runner';
import { backupFileName, downloadBackup } from './downloadBackup';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
const downloadBlob = vi.hoisted(() => vi.fn());
vi.mock('@/app/export/downloadBlob', () => ({ downloadBlob }));

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
});

describe('downloadBackup', () => {
  it('names the file by the UTC date, which differs from the local one near midnight', () => {
    // 00:10 on 2 May in Almaty (UTC+5) is still 1 May in UTC.
    expect(backupFileName(new Date('2024-05-02T00:10:00+05:00'))).toBe('velmar-backup-2024-05-01.json');
  });

  it('offers the export as JSON indented by two spaces', async () => {
    await downloadBackup();
    const [blob, name] = downloadBlob.mock.calls[0] as [Blob, string];
    expect(name).toMatch(/^velmar-backup-\d{4}-\d{2}-\d{2}\.json$/);
    expect(blob.type).toBe('application/json');
    const text = await new Promise<string>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.readAsText(blob);
    });
    expect(text.startsWith('{\n  "version": 1,\n  "exportedAt": ')).toBe(true);
    expect(Object.keys(JSON.parse(text).tables)).toHaveLength(36);
  });
});
