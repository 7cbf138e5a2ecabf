// Queueing sync operations into the outbox table, in the transaction of the rows they carry: a product form save
// (one row), a 1,000-row and a 10,000-row import through the product repository, signed in, beside the same
// writes signed out (the rows alone, nothing queued); each with 1,000, 10,000 and 100,000 operations already
// waiting, so the cost per operation shows whether it stays flat. WebAssembly SQLite in Node, app and reference
// alternating, 5 rounds.
import { performance } from 'node:perf_hooks';
import { useAuthStore } from '@/account/session/useAuthStore';
import { insertOperations } from '@/account/sync/outboxTable';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { createProducts } from '@/catalogue/repositories/productRepository';
import type { ProductInput } from '@/catalogue/types';
import { runMigrations } from '@/db/migrations/runner';
import { alternate, comparisonTable, type TableRow } from './support/figures';
import { resetBenchDb } from './support/nodeDb';
import { businessRow } from './support/syncWork';

const ROUNDS = 5;
const T = '2024-05-01T10:00:00.000Z';
let made = 0;

const input = (): ProductInput => {
  made += 1;
  return {
    businessId: 'b1', name: `Товар номер ${made} с названием обычной длины`, sku: `SKU-${made}`, barcode: null,
    unitId: 'unit_pcs', purchasePrice: 100, salePrice: 150.5, minStock: 5, description: 'Описание товара средней длины',
    isActive: true, tags: ['a', 'b'], customFields: {},
  };
};

// Operations already waiting (no access token: nothing is pushed).
async function fillOutbox(waiting: number): Promise<void> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute(businessRow);
  const operations = Array.from({ length: waiting }, (_, i) => ({
    opId: `waiting-${i}`, entity: 'products', entityId: `w${i}`, operation: 'upsert' as const,
    payload: { id: `w${i}`, name: `Waiting ${i}`, updated_at: T }, clientTs: T,
  }));
  for (let start = 0; start < operations.length; start += 10_000) {
    await db.transaction((tx) => insertOperations(tx, operations.slice(start, start + 10_000)));
  }
}

// Milliseconds of one write of `rows` products, signed in or not.
async function write(rows: number, signedIn: boolean): Promise<number[]> {
  useAuthStore.setState({ accessToken: null, refreshToken: signedIn ? 'bench' : null });
  const inputs = Array.from({ length: rows }, input);
  const start = performance.now();
  await createProducts(inputs);
  return [performance.now() - start];
}

export async function run(): Promise<void> {
  useDbReadyStore.setState({ dbReady: true });
  const rows: TableRow[] = [];
  for (const waiting of [1_000, 10_000, 100_000]) {
    await fillOutbox(waiting);
    for (const count of [1, 1_000, 10_000]) {
      const [figures] = await alternate(ROUNDS, () => write(count, true), () => write(count, false));
      rows.push({ label: `${count.toLocaleString('en')} product(s), ${waiting.toLocaleString('en')} waiting`, figures });
    }
  }
  console.log(`Product writes with their operations queued in the same transaction; ${ROUNDS} rounds, alternating.`);
  console.log(comparisonTable({ app: 'rows + outbox', reference: 'rows alone' }, rows));
}
