// The cargo order list (listCargoOrders: named columns without the proof photo, items counted per listed row)
// over 20,000 orders, one in twenty with a 200 KB proof photo: in the real shell through the page's desktop
// handle (bridge and SQL plugin) beside the same statement run by SQLite's C API (build/sqliteReference) on the
// same file, and in Chromium (production build, OPFS) beside the engine in a worker of the page on a file written
// the same way, app and reference alternating; the bytes of the list's answer beside the same rows read whole;
// and the shell's first paint of the orders tab (the nav click to the first order drawn).
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { listCargoOrders } from '@/cargo/repositories';
import { runMigrations } from '@/db/migrations/runner';
import { shellDatabaseFile, startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { shown } from '../tests/e2e/support/shellPage';
import { localBusiness } from '../tests/e2e/support/storedBusiness';
import { CARGO_BENCH, CARGO_BENCH_CASES, cargoBenchSeed } from './support/cargoOrdersWork';
import { alternate, comparisonTable, type TableRow } from './support/figures';
import { recordStatements, resetBenchDb } from './support/nodeDb';
import { firstPaintScript } from './support/firstPaint';
import { shellScript } from './support/shellScript';
import { withSqliteReference } from './support/sqliteReference';
import type { Statement } from './support/statements';
import { median } from './support/timing';

const ROUNDS = 7;
const PAINTS = 5;
const { businessId, orders: ORDERS, withPhoto: WITH_PHOTO } = CARGO_BENCH;
const probe = fileURLToPath(new URL('./support/cargoOrdersProbe.ts', import.meta.url));
const browserProbe = fileURLToPath(new URL('./support/cargoOrdersBrowserProbe.ts', import.meta.url));
const CALL_MS = 600_000;

async function inChromium(recorded: Statement[]): Promise<{ rows: TableRow[]; bytes: { listed: number; whole: number } }> {
  const server = await serveProbeBuild(browserProbe);
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    page.setDefaultTimeout(CALL_MS);
    await page.goto(server.url);
    await page.waitForFunction(() => window.cargoOrdersBench !== undefined && window.wasmReference !== undefined);
    const { schema, persistent } = await page.evaluate((id) => window.cargoOrdersBench!.prepare(id), businessId);
    if (!persistent) throw new Error('the browser database fell back to memory');
    let setup = [...schema, ...cargoBenchSeed().map((statement) => statement.sql)];
    const rows: TableRow[] = [];
    for (const [index, { label, filters }] of CARGO_BENCH_CASES.entries()) {
      const [figures] = await alternate(
        ROUNDS,
        () => page.evaluate(({ id, filters }) => window.cargoOrdersBench!.listRound(id, filters), { id: businessId, filters }),
        async () => {
          const { ms } = await page.evaluate(({ setup, phases }) => window.wasmReference!({ setup, phases }), { setup, phases: [[recorded[index]]] });
          setup = [];
          return ms;
        },
      );
      rows.push({ label, figures });
    }
    return { rows, bytes: await page.evaluate((id) => window.cargoOrdersBench!.answerBytes(id), businessId) };
  } finally {
    await browser.close();
    await server.close();
  }
}

// The statement each case runs, as the repository builds it (read on an empty migrated database).
async function statements(): Promise<Statement[]> {
  await resetBenchDb();
  await runMigrations();
  const recorded: Statement[] = [];
  for (const { filters } of CARGO_BENCH_CASES) {
    const [statement] = await recordStatements(() => listCargoOrders(businessId, filters));
    recorded.push({ sql: statement.sql, values: statement.values as Statement['values'] });
  }
  return recorded;
}

// The first order drawn: a card in the grid, a row in the list.
const FIRST_PAINT = firstPaintScript(
  'cargo',
  `() => document.querySelector('[data-testid="cargo-order-cards"] > *') || [...document.querySelectorAll('main tbody tr')].find((row) => row.textContent.includes('CRG-'))`,
);

export async function run(): Promise<void> {
  const recorded = await statements();
  const script = await shellScript(probe);
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, localBusiness(businessId, 'Доставка'), ['cargo'], cargoBenchSeed(), (opened) => (session = opened));
    const shell = session;
    await shell.setScriptTimeout(300_000);
    await shell.waitFor(shown('[data-testid="nav-cargo"]'), 60_000);
    const paints: number[] = [];
    for (let i = 0; i < PAINTS; i++) {
      const paint = await shell.executeAsync<{ painted: number } | { error: string }>(FIRST_PAINT);
      if ('error' in paint) throw new Error(paint.error);
      paints.push(paint.painted);
    }
    const inPage = async <T>(call: string): Promise<T> => {
      const answer = await shell.executeAsync<T | { error: string }>(
        `const done = arguments[arguments.length - 1];
         if (!window.cargoOrdersBench) { ${script} }
         ${call}.then(done, (error) => done({ error: String(error) }));`,
      );
      if (answer && typeof answer === 'object' && 'error' in answer) throw new Error(String(answer.error));
      return answer as T;
    };
    const file = shellDatabaseFile(driver);
    const rows: TableRow[] = [];
    await withSqliteReference(file, async (reference) => {
      for (const [index, { label, filters }] of CARGO_BENCH_CASES.entries()) {
        const [figures] = await alternate(
          ROUNDS,
          () => inPage<number[]>(`window.cargoOrdersBench.listRound(${JSON.stringify(businessId)}, ${JSON.stringify(filters)})`),
          async () => (await reference.run({ setup: [], phases: [[recorded[index]]] })).ms,
        );
        rows.push({ label, figures });
      }
    });
    const bytes = await inPage<{ listed: number; whole: number }>(`window.cargoOrdersBench.answerBytes(${JSON.stringify(businessId)})`);

    console.log(`Shell: WebKitGTK page, desktop handle, invoke bridge, SQL plugin (WAL file); ${ORDERS.toLocaleString('en')} orders, ${WITH_PHOTO.toLocaleString('en')} with a 200 KB proof photo; ${ROUNDS} rounds, app and reference alternating.`);
    console.log(comparisonTable({ app: 'listCargoOrders', reference: 'SQLite C API, same file' }, rows));
    console.log(answerLine(bytes));
    const [first, ...again] = paints;
    console.log(`first paint of the orders tab (nav click to the first order drawn): first opening ${first.toFixed(1)} ms, opened again (median of ${again.length}) ${median(again).toFixed(1)} ms`);
  } finally {
    await stopShell(driver, session);
  }
  const title = 'Chromium: the production build (DbHandle, worker, OPFS SAH pool)';
  try {
    const chromium = await inChromium(recorded);
    console.log(`\n${title}`);
    console.log(comparisonTable({ app: 'listCargoOrders', reference: 'engine in a worker, OPFS' }, chromium.rows));
    console.log(answerLine(chromium.bytes));
  } catch (error) {
    console.log(`\n${title}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}

const kib = (n: number) => `${(n / 1024).toFixed(1)} KiB`;
const answerLine = ({ listed, whole }: { listed: number; whole: number }) =>
  `\nthe list's answer (200 orders, JSON): ${kib(listed)}; the same rows read whole: ${kib(whole)} (${(whole / listed).toFixed(1)}x)`;
