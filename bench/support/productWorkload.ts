// The work the database benchmarks measure, the same on the app's side and on the reference side: 10,000
// products written one row per call, through one batch, as sync-like upserts through one batch, read back,
// and a read of 100,000 products. A round of it runs in the page (pageRound, whose source is sent there).
import type { DbHandle, SqlValue } from '@/db/types';
import type { PhasedWork, ReferenceFigures, Statement } from './statements';

export const ROWS = 10_000;
export const LARGE_ROWS = 100_000;
export const ROUNDS = 5;
const T = '2024-05-01T10:00:00.000Z';
const T2 = '2024-05-02T10:00:00.000Z';
const COLUMNS = ['id', 'business_id', 'name', 'sku', 'barcode', 'unit_id', 'purchase_price', 'sale_price', 'min_stock',
  'description', 'is_active', 'tags', 'custom_fields', 'created_at', 'updated_at'];

function product(i: number): SqlValue[] {
  return [`p${i}`, 'b-bench', `Товар номер ${i} с названием обычной длины`, `SKU-${i}`, String(4600000000000 + i),
    'unit_pcs', 100 + (i % 50), 150.5 + (i % 70), 5, 'Описание товара средней длины для теста', 1, '["a","b"]',
    '{"цвет":"красный"}', T, T];
}

const insertSql = `INSERT INTO products (${COLUMNS.join(', ')}) VALUES (${COLUMNS.map(() => '?').join(', ')})`;

// What the page and the reference get, as plain data.
export const workload = {
  rows: Array.from({ length: ROWS }, (_, i) => product(i)),
  // The upserts change every row's prices and time, as an applied sync page does.
  upsertRows: Array.from({ length: ROWS }, (_, i) => {
    const values = product(i);
    values[7] = 170.25 + (i % 70);
    values[14] = T2;
    return values;
  }),
  largeCopies: LARGE_ROWS / ROWS,
  businesses: ['b-bench', 'b-bench-large'].map(
    (id) => `INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) VALUES ('${id}', 'Bench', 'retail', '${T}', '${T}')`,
  ),
  clear: "DELETE FROM products WHERE business_id = 'b-bench'",
  clearLarge: "DELETE FROM products WHERE business_id = 'b-bench-large'",
  insert: insertSql,
  upsert: `${insertSql} ON CONFLICT(id) DO UPDATE SET ${COLUMNS.slice(1).map((column) => `${column}=excluded.${column}`).join(', ')}`,
  select: "SELECT * FROM products WHERE business_id = 'b-bench'",
  selectLarge: "SELECT * FROM products WHERE business_id = 'b-bench-large'",
};
export type Workload = typeof workload;

// Milliseconds of one round on the app's side.
export interface AppRound {
  perCall: number;
  batch: number;
  upsert: number;
  select: number;
  bareSelect: number | null; // the shell's plugin call without DbHandle
  selectLarge: number;
  rows: number;
  largeRows: number;
}

// Milliseconds of one round on the reference side, and its settings.
export interface ReferenceRound {
  insert: number;
  upsert: number;
  select: number;
  selectLarge: number;
  selectRows: number;
  selectLargeRows: number;
  journalMode: string;
  synchronous: string;
}

const statements = (sql: string, rows: SqlValue[][]): Statement[] => rows.map((values) => ({ sql, values }));

// The reference's 100,000 products on a file of its own, after the app's schema.
export function referenceSetUp(work: Workload, schema: string[]): PhasedWork {
  const large: SqlValue[][] = [];
  for (let copy = 0; copy < work.largeCopies; copy += 1) {
    for (const values of work.rows) large.push([`${values[0]}-large-${copy}`, 'b-bench-large', ...values.slice(2)]);
  }
  return { setup: [...schema, ...work.businesses], phases: [statements(work.insert, large)] };
}

// One round on the reference side: the statements of the app's round, a phase per figure.
export function referenceRoundWork(work: Workload): PhasedWork {
  return {
    setup: [work.clear],
    phases: [
      statements(work.insert, work.rows),
      statements(work.upsert, work.upsertRows),
      [{ sql: work.select, values: [] }],
      [{ sql: work.selectLarge, values: [] }],
    ],
  };
}

export function referenceRound({ ms, rows, journalMode, synchronous }: ReferenceFigures): ReferenceRound {
  const [insert, upsert, select, selectLarge] = ms;
  return { insert, upsert, select, selectLarge, selectRows: rows[2], selectLargeRows: rows[3], journalMode, synchronous };
}

// Runs in the page (its source is sent there, so it uses nothing from outside): the 100,000 products, once.
export async function pageSetUp(db: DbHandle, work: Workload): Promise<void> {
  for (const business of work.businesses) await db.execute(business);
  await db.transaction(async (tx) => {
    await tx.execute(work.clearLarge);
    for (let copy = 0; copy < work.largeCopies; copy += 1) {
      await tx.batch(work.rows.map((values) => ({
        sql: work.insert,
        values: [`${values[0]}-large-${copy}`, 'b-bench-large', ...values.slice(2)],
      })));
    }
  });
}

// Runs in the page: one round of the work through a DbHandle, timed with the page's clock. `bareSelect` is
// the same select without the handle, where the back-end has such a call. In the shell, whichever of the two
// 10,000-row selects runs first after the writes takes 50-100 ms longer (the DbHandle select first: 330-1334 ms
// against the bare call's 252-807 after it; the bare call first: 325-782 against the select's 209-509 after
// it; the same after 1.5 s idle), so the two take turns going first, by `round`; both still run right after
// the round's writes, and neither leaves a cost out.
export async function pageRound(
  db: DbHandle,
  work: Workload,
  round: number,
  bareSelect?: (sql: string) => Promise<unknown>,
): Promise<AppRound> {
  const time = async (task: () => Promise<unknown>) => {
    const start = performance.now();
    await task();
    return performance.now() - start;
  };
  await db.execute(work.clear);
  const perCall = await time(() => db.transaction(async (tx) => {
    for (const values of work.rows) await tx.execute(work.insert, values);
  }));
  await db.execute(work.clear);
  const batch = await time(() => db.transaction((tx) => tx.batch(work.rows.map((values) => ({ sql: work.insert, values })))));
  const upsert = await time(() => db.transaction((tx) => tx.batch(work.upsertRows.map((values) => ({ sql: work.upsert, values })))));
  let rows = 0;
  const handleSelect = () => time(async () => (rows = (await db.select(work.select)).length));
  const bare = bareSelect && round % 2 === 1 ? await time(() => bareSelect(work.select)) : null;
  const select = await handleSelect();
  const bareAfter = bareSelect && round % 2 === 0 ? await time(() => bareSelect(work.select)) : bare;
  let largeRows = 0;
  const selectLarge = await time(async () => (largeRows = (await db.select(work.selectLarge)).length));
  return { perCall, batch, upsert, select, bareSelect: bareAfter, selectLarge, rows, largeRows };
}

// Resident memory (MiB) of the app's two processes around a large select held by the page and then dropped:
// `dropped` at each of DROP_WAITS_S seconds after the drop.
export interface MemoryFigures {
  processes: [string, string];
  before: [number, number];
  held: [number, number];
  dropped: [number, number][];
}

export const DROP_WAITS_S = [0, 5, 15, 30];

// Samples at each of DROP_WAITS_S, counted from the call (made right after the page dropped the answer).
export async function samplesAfterDrop(sample: () => [number, number]): Promise<[number, number][]> {
  const start = Date.now();
  const samples: [number, number][] = [];
  for (const wait of DROP_WAITS_S) {
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, start + wait * 1000 - Date.now())));
    samples.push(sample());
  }
  return samples;
}

// One column of the printed table: the app's rounds beside the reference's.
export interface BuildFigures {
  title: string;
  app: AppRound[];
  reference: ReferenceRound[];
  memory: MemoryFigures;
}

const min = (values: number[]) => Math.min(...values);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function check(build: BuildFigures): void {
  for (const round of build.app) {
    if (round.rows !== ROWS || round.largeRows !== LARGE_ROWS) throw new Error(`${build.title}: read ${round.rows} and ${round.largeRows} rows`);
  }
  for (const round of build.reference) {
    if (round.selectRows !== ROWS || round.selectLargeRows !== LARGE_ROWS) throw new Error(`${build.title}: the reference read ${round.selectRows} rows`);
  }
}

// The table of the rows issue, one pair of columns per build: app min/median ms, reference min/median, ratio of medians.
export function report(builds: BuildFigures[]): string {
  builds.forEach(check);
  const lines: [string, (round: AppRound) => number | null, keyof ReferenceRound][] = [
    ['select 10,000 products (DbHandle.select)', (round) => round.select, 'select'],
    ['  the same select, bare call without DbHandle', (round) => round.bareSelect, 'select'],
    ['insert 10,000, one row per call, one transaction', (round) => round.perCall, 'insert'],
    ['insert 10,000 through one batch, one transaction', (round) => round.batch, 'insert'],
    ['10,000 sync-like upserts through one batch', (round) => round.upsert, 'upsert'],
    ['select 100,000 products', (round) => round.selectLarge, 'selectLarge'],
  ];
  const cell = (values: number[]) => `${min(values).toFixed(0)}/${median(values).toFixed(0)}`;
  const width = 50;
  const columns = builds.map((build) => build.title);
  const out = [
    `Milliseconds, min/median of the rounds (${builds.map((build) => `${build.title}: ${build.app.length}`).join(', ')}); app and reference alternate, one round each in turn.`,
    'ratio: app median / reference median. The reference is SQLite itself, same statements, data and settings (the shell: its own file; Chromium: a file of its own OPFS pool).',
    ...builds.map((build) => `${build.title}: reference journal_mode=${build.reference[0].journalMode}, synchronous=${build.reference[0].synchronous}`),
    '',
    ['work'.padEnd(width), ...columns.map((title) => `${title}: app | SQLite | ratio`.padStart(36))].join(' '),
  ];
  for (const [label, appValue, referenceKey] of lines) {
    const cells = builds.map((build) => {
      const app = build.app.map(appValue);
      if (app.some((value) => value === null)) return '—'.padStart(36);
      const reference = build.reference.map((round) => round[referenceKey] as number);
      const ratio = median(app as number[]) / median(reference);
      return `${cell(app as number[]).padStart(12)} | ${cell(reference).padStart(9)} | ${`${ratio.toFixed(1)}x`.padStart(6)}`.padStart(36);
    });
    out.push([label.padEnd(width), ...cells].join(' '));
  }
  const drops = DROP_WAITS_S.map((wait) => (wait === 0 ? 'dropped' : `${wait} s after`)).join(' / ');
  out.push('', `Resident memory around the 100,000-row select, MiB (before / answer held by the page / ${drops}):`);
  for (const build of builds) {
    const { processes, before, held, dropped } = build.memory;
    processes.forEach((name, at) =>
      out.push(`  ${build.title}, ${name}: ${[before, held, ...dropped].map((figures) => figures[at].toFixed(0)).join(' / ')}`),
    );
  }
  return out.join('\n');
}
