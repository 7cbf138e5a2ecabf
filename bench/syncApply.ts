// Applying 10,000 pulled operations through applySyncOperations, beside inserting the same rows with SQLite
// directly (one prepared statement in one transaction on the engine's own connection).
import { performance } from 'node:perf_hooks';
import { applySyncOperations } from '@/account/sync/applySyncOperations';
import { runMigrations } from '@/db/migrations/runner';
import { buildSyncStatement } from '@/account/sync/syncStatement';
import type { SyncOperation } from '@/account/sync/types';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { median, timed } from './support/timing';

const T = '2024-05-01T10:00:00.000Z';
const COUNT = 10_000;

function pulledPage(count: number, stamp: string): SyncOperation[] {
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

async function freshDatabase(): Promise<void> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T, T]);
}

function insertDirectly(operations: SyncOperation[]): number {
  const database = benchDatabase();
  const start = performance.now();
  const statement = database.prepare(
    'INSERT INTO products (id, business_id, name, sku, sale_price, purchase_price, is_active, tags, custom_fields, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
  );
  database.exec('BEGIN');
  for (const { payload: p } of operations) {
    statement
      .bind([p.id, p.businessId, p.name, p.sku, p.salePrice, p.purchasePrice, 1, JSON.stringify(p.tags), JSON.stringify(p.customFields), p.createdAt, p.updatedAt] as never)
      .stepReset();
  }
  database.exec('COMMIT');
  statement.finalize();
  return performance.now() - start;
}

// The applier's statements, built beforehand, through the DbHandle in one transaction: what the handle costs.
async function statementsThroughHandle(operations: SyncOperation[]): Promise<number> {
  const statements = operations.map((op) => buildSyncStatement(op)!);
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T, T]);
  const start = performance.now();
  await db.transaction(async (tx) => {
    for (const { sql, values } of statements) await tx.execute(sql, values);
  });
  return performance.now() - start;
}

export async function run(): Promise<void> {
  const applied: number[] = [];
  const updated: number[] = [];
  const direct: number[] = [];
  const handle: number[] = [];
  for (let round = 0; round < 3; round++) {
    await freshDatabase();
    applied.push(await timed(() => applySyncOperations(pulledPage(COUNT, `${T}-a`))));
    // The same rows again: every operation now meets an existing row.
    updated.push(await timed(() => applySyncOperations(pulledPage(COUNT, `${T}-b`))));
    await freshDatabase();
    direct.push(insertDirectly(pulledPage(COUNT, `${T}-a`)));
    handle.push(await statementsThroughHandle(pulledPage(COUNT, `${T}-a`)));
  }
  const row = (label: string, ms: number) =>
    console.log(`${label.padEnd(44)} ${ms.toFixed(0).padStart(6)} ms  ${(median(direct) > 0 ? ms / median(direct) : 0).toFixed(1).padStart(5)}x`);
  console.log(`Applying ${COUNT.toLocaleString('en')} pulled product operations (median of 3)`);
  row('SQLite directly (reference, new rows)', median(direct));
  row('same statements through DbHandle, prebuilt', median(handle));
  row('applySyncOperations, new rows', median(applied));
  row('applySyncOperations, existing rows', median(updated));
}
