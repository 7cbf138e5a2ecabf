// The work of the sync-apply benchmark, the same in Node, in Chromium and in the shell's page: a pulled page of
// product upserts applied to an empty table, then the same rows again (every operation meets an existing row).
import { applySyncOperations } from '@/account/sync/applySyncOperations';
import { buildSyncStatement } from '@/account/sync/syncStatement';
import type { SyncOperation } from '@/account/sync/types';
import { getDb } from '@/db/handle';
import type { Statement } from './statements';

const T = '2024-05-01T10:00:00.000Z';
const STAMPS = [`${T}-a`, `${T}-b`];

export const businessRow = `INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', '${T}', '${T}')`;
export const emptyProducts = 'DELETE FROM products';

export function pulledPage(count: number, stamp: string): SyncOperation[] {
  return Array.from({ length: count }, (_, i) => ({
    opId: `op-${stamp}-${i}`,
    entity: 'products',
    entityId: `p${i}`,
    operation: 'upsert',
    payload: {
      id: `p${i}`,
      businessId: 'b1',
      name: `Product ${i}`,
      sku: `SKU-${i}`,
      salePrice: i % 997,
      purchasePrice: i % 500,
      isActive: true,
      tags: ['a', 'b'],
      customFields: { colour: 'red' },
      createdAt: T,
      updatedAt: stamp,
    },
    clientTs: T,
  }));
}

// The reference's two phases: the statements the applier issues for each page, built beforehand.
export function referencePhases(count: number): Statement[][] {
  return STAMPS.map((stamp) => pulledPage(count, stamp).map((op) => buildSyncStatement(op)!));
}

// One round of the app side: the products emptied, then both pages through applySyncOperations (milliseconds).
export async function applyRound(count: number): Promise<number[]> {
  await (await getDb()).execute(emptyProducts);
  const times: number[] = [];
  for (const stamp of STAMPS) {
    const page = pulledPage(count, stamp);
    const start = performance.now();
    await applySyncOperations(page);
    times.push(performance.now() - start);
  }
  return times;
}

// The schema the page's database holds, for a reference file of the same shape.
export async function schemaStatements(): Promise<string[]> {
  const rows = await (await getDb()).select<{ sql: string }>(
    "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
  );
  return rows.map((row) => row.sql);
}
