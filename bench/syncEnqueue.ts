// Queueing sync operations: the cost per operation for outboxes of 1,000 and 10,000 operations, queued in one
// burst, one per awaited statement (as repositories do) and one per task. The reference does the same work by
// hand with the same spacing: the same operation records (time stamp, random id), appended to an array, the
// list written to local storage as JSON once. App and reference alternate, 5 rounds.
import { performance } from 'node:perf_hooks';
import { useAuthStore } from '@/account/session/useAuthStore';
import { enqueueUpsert } from '@/account/sync/outbox';
import { makeOpId, nowIso } from '@/account/sync/opId';
import { flushQueuedOperations } from '@/account/sync/queuedOperations';
import { resetOutboxForBusinessSwitch } from '@/account/sync/businessSwitch';
import { syncPersistence, useSyncStore } from '@/account/sync/syncStore';
import { alternate, comparisonTable, type TableRow } from './support/figures';

const T = '2024-05-01T10:00:00.000Z';
const ROUNDS = 5;
const row = (i: number) => ({ id: `p${i}`, businessId: 'b1', name: `Product ${i}`, salePrice: i, createdAt: T, updatedAt: T });

type Spacing = 'one burst' | 'one per awaited statement' | 'one per task';
const pause: Record<Spacing, () => Promise<unknown> | undefined> = {
  'one burst': () => undefined,
  'one per awaited statement': () => Promise.resolve(),
  'one per task': () => new Promise((resolve) => setImmediate(resolve)),
};

// Microseconds per operation.
async function queue(count: number, spacing: Spacing): Promise<number[]> {
  await resetOutboxForBusinessSwitch();
  const start = performance.now();
  for (let i = 0; i < count; i++) {
    enqueueUpsert('products', `p${i}`, row(i));
    await pause[spacing]();
  }
  flushQueuedOperations();
  await new Promise((resolve) => setTimeout(resolve, 0));
  syncPersistence.flush();
  const elapsed = performance.now() - start;
  if (useSyncStore.getState().pendingCount !== count) throw new Error('outbox lost operations');
  return [(elapsed * 1000) / count];
}

async function byHand(count: number, spacing: Spacing): Promise<number[]> {
  const start = performance.now();
  const list: unknown[] = [];
  for (let i = 0; i < count; i++) {
    list.push({ entity: 'products', entityId: `p${i}`, operation: 'upsert', payload: row(i), clientTs: nowIso(), opId: makeOpId() });
    await pause[spacing]();
  }
  await new Promise((resolve) => setTimeout(resolve, 0));
  localStorage.setItem('velmar-bench-outbox', JSON.stringify({ state: { _pendingOps: list, pendingCount: list.length }, version: 0 }));
  return [((performance.now() - start) * 1000) / count];
}

export async function run(): Promise<void> {
  // Queued while a refresh token is stored and no access token is held: nothing is pushed.
  useAuthStore.setState({ accessToken: null, refreshToken: 'bench' });
  const rows: TableRow[] = [];
  for (const count of [1_000, 10_000]) {
    for (const spacing of Object.keys(pause) as Spacing[]) {
      const [figures] = await alternate(ROUNDS, () => queue(count, spacing), () => byHand(count, spacing));
      rows.push({ label: `${count.toLocaleString('en')} operations, ${spacing}`, figures });
    }
  }
  console.log(`Queueing sync operations; ${ROUNDS} rounds, app and reference alternating.`);
  console.log(comparisonTable({ app: 'enqueueUpsert', reference: 'by hand' }, rows, 'µs per operation'));
}
