// Queueing sync operations: the cost per operation for outboxes of 1,000 and 10,000 operations, queued in one
// burst and one per awaited statement (as repositories do), beside a plain array append as the reference.
import { performance } from 'node:perf_hooks';
import { useAuthStore } from '@/account/session/useAuthStore';
import { enqueueUpsert } from '@/account/sync/outbox';
import { flushQueuedOperations } from '@/account/sync/queuedOperations';
import { resetOutboxForBusinessSwitch } from '@/account/sync/push';
import { syncPersistence, useSyncStore } from '@/account/sync/syncStore';
import { median } from './support/timing';

const T = '2024-05-01T10:00:00.000Z';
const row = (i: number) => ({ id: `p${i}`, businessId: 'b1', name: `Product ${i}`, salePrice: i, createdAt: T, updatedAt: T });

type Spacing = 'burst' | 'statement' | 'task';
const pause: Record<Spacing, () => Promise<unknown> | undefined> = {
  burst: () => undefined,
  statement: () => Promise.resolve(),
  task: () => new Promise((resolve) => setImmediate(resolve)),
};

async function queue(count: number, spacing: Spacing): Promise<number> {
  resetOutboxForBusinessSwitch();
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
  return elapsed;
}

// The cost of the spacing alone, to read the task column against.
async function spacingAlone(count: number): Promise<number> {
  const start = performance.now();
  for (let i = 0; i < count; i++) await pause.task();
  return performance.now() - start;
}

function plainAppend(count: number): number {
  const start = performance.now();
  const list: unknown[] = [];
  for (let i = 0; i < count; i++) list.push({ entity: 'products', entityId: `p${i}`, payload: row(i), opId: crypto.randomUUID() });
  JSON.stringify(list);
  return performance.now() - start;
}

export async function run(): Promise<void> {
  // Queued while a refresh token is stored and no access token is held: nothing is pushed.
  useAuthStore.setState({ accessToken: null, refreshToken: 'bench' });
  console.log('Queueing sync operations (median of 5 runs, microseconds per operation)');
  console.log('operations | one burst | one per awaited statement | one per task | task spacing alone | plain array + JSON (reference)');
  for (const count of [1_000, 10_000]) {
    const times: Record<Spacing | 'plain' | 'spacing', number[]> = { burst: [], statement: [], task: [], plain: [], spacing: [] };
    for (let i = 0; i < 5; i++) {
      for (const spacing of ['burst', 'statement', 'task'] as const) times[spacing].push(await queue(count, spacing));
      times.plain.push(plainAppend(count));
      times.spacing.push(await spacingAlone(count));
    }
    const perOp = (ms: number[]) => ((median(ms) * 1000) / count).toFixed(2).padStart(9);
    console.log(
      `${String(count).padStart(10)} | ${perOp(times.burst)} | ${perOp(times.statement).padStart(25)} | ${perOp(times.task).padStart(12)} | ${perOp(times.spacing).padStart(18)} | ${perOp(times.plain)}`,
    );
  }
}
