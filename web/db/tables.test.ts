import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { resetTestDb } from '../../tests/unit/testDb';
import { TABLES, tableEntry, tablesInOrder } from './tables';

vi.mock('@/db/handle', () => import('../../tests/unit/testDb'));

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
});

async function schemaTables(): Promise<string[]> {
  const db = await getDb();
  const rows = await db.select<{ name: string }>(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
  );
  return rows.map((row) => row.name);
}

describe('table catalogue', () => {
  it('holds every table of the migrated schema, each once, and nothing else', async () => {
    const names = TABLES.map((table) => table.name);
    expect(new Set(names).size).toBe(names.length);
    expect([...names].sort()).toEqual(await schemaTables());
  });

  it('names a business_id column exactly for the tables whose rows carry one', async () => {
    const db = await getDb();
    for (const { name } of TABLES) {
      const columns = await db.select<{ name: string }>('SELECT name FROM pragma_table_info(?)', [name]);
      const hasColumn = columns.some((column) => column.name === 'business_id');
      // The settings row is keyed by its business and never moves to another one.
      expect([name, hasColumn && name !== 'business_settings']).toEqual([name, Boolean(tableEntry(name)?.businessRows)]);
    }
  });

  it('gives every parent key as a real foreign key of the table', async () => {
    const db = await getDb();
    for (const { name, parent } of TABLES.filter((table) => 'parent' in table)) {
      const keys = await db.select<{ table: string; from: string }>('SELECT "table", "from" FROM pragma_foreign_key_list(?)', [name]);
      expect(keys).toContainEqual({ table: parent!.table, from: parent!.column });
    }
  });

  it.each(['removal', 'sync', 'upload', 'reupload'] as const)('has no two tables at one place of the %s order', (rank) => {
    const places = tablesInOrder(rank).map((table) => table[rank]);
    expect(new Set(places).size).toBe(places.length);
  });

  it('uploads and re-uploads only synced tables, and syncs parents before their children', () => {
    const syncPlace = (name: string) => tableEntry(name)?.sync;
    for (const table of [...tablesInOrder('upload'), ...tablesInOrder('reupload')]) {
      expect(syncPlace(table.name)).toBeDefined();
    }
    for (const table of tablesInOrder('sync').filter((entry) => entry.parent)) {
      expect(syncPlace(table.parent!.table)!).toBeLessThan(table.sync!);
    }
  });
});
