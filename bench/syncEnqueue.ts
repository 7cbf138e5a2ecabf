// Queueing sync operations into the outbox table, in the transaction of the rows they carry: a product form save
// (one row), a 1,000-row and a 10,000-row import through the product repository and a till sale of 20 lines,
// signed in, beside the same writes signed out (the rows alone, nothing queued); and a pulled page of 1,000
// operations applied beside the engine running the same upserts directly. Each with 1,000, 10,000 and 100,000
// operations already waiting, so the cost per operation shows whether it stays flat. WebAssembly SQLite in Node,
// app and reference alternating, 5 rounds.
import { performance } from 'node:perf_hooks';
import { useAuthStore } from '@/account/session/useAuthStore';
import { insertOperations } from '@/account/sync/outboxTable';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { createProducts } from '@/catalogue/repositories/productRepository';
import type { ProductInput } from '@/catalogue/types';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { createPosSale } from '@/pos/repositories/sales';
import { openPosSession } from '@/pos/repositories/shifts';
import { saleInput } from './posSale';
import { alternate, comparisonTable, type TableRow } from './support/figures';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { wasmPhases } from './support/statements';
import { applyRound, businessRow, emptyProducts, referencePhases } from './support/syncWork';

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

const PULLED = 1_000;

// A page of pulled operations applied, to new rows and again to the rows it wrote, beside the engine directly.
async function applyPulled(waiting: number): Promise<TableRow[]> {
  const sqlite3 = await loadSqliteEngine();
  const [fresh, existing] = await alternate(
    ROUNDS,
    () => applyRound(PULLED),
    () => {
      benchDatabase().exec(emptyProducts);
      return wasmPhases(sqlite3, benchDatabase(), referencePhases(PULLED)).ms;
    },
  );
  const label = (rows: string) => `apply ${PULLED.toLocaleString('en')} pulled, ${rows}, ${waiting.toLocaleString('en')} waiting`;
  return [
    { label: label('new rows'), figures: fresh },
    { label: label('existing rows'), figures: existing },
  ];
}

// A sale of 20 of the pulled products from a warehouse, in an open shift.
async function sellTwentyLines(): Promise<() => Promise<number[]>> {
  const db = await getDb();
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', ?, ?)", [T, T]);
  const shift = await openPosSession({ businessId: 'b1', warehouseId: 'w1', cashierName: 'Bench', openingCash: 0 });
  return async () => {
    const start = performance.now();
    await createPosSale(saleInput(shift, 0));
    return [performance.now() - start];
  };
}

const signedIn = (yes: boolean) => useAuthStore.setState({ accessToken: null, refreshToken: yes ? 'bench' : null });

export async function run(): Promise<void> {
  useDbReadyStore.setState({ dbReady: true });
  const writes: TableRow[] = [];
  const applies: TableRow[] = [];
  for (const waiting of [1_000, 10_000, 100_000]) {
    await fillOutbox(waiting);
    signedIn(true);
    applies.push(...(await applyPulled(waiting)));
    for (const count of [1, 1_000, 10_000]) {
      const [figures] = await alternate(ROUNDS, () => write(count, true), () => write(count, false));
      writes.push({ label: `${count.toLocaleString('en')} product(s), ${waiting.toLocaleString('en')} waiting`, figures });
    }
    const sale = await sellTwentyLines();
    const [figures] = await alternate(ROUNDS, () => (signedIn(true), sale()), () => (signedIn(false), sale()));
    writes.push({ label: `a 20-line sale, ${waiting.toLocaleString('en')} waiting`, figures });
  }
  console.log(`Node only (WebAssembly SQLite in memory). Writes with their operations queued in the same transaction; ${ROUNDS} rounds, alternating.`);
  console.log(comparisonTable({ app: 'rows + outbox', reference: 'rows alone' }, writes));
  console.log(`\nPulled operations applied with operations waiting in the outbox; ${ROUNDS} rounds, alternating.`);
  console.log(comparisonTable({ app: 'applySyncOperations', reference: 'engine directly' }, applies));
}
