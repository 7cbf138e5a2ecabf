// The client list (listCrmClients: one statement with its grouped figures) over 2,000 clients and 100,000 stock
// documents of two lines, with payments, reminders and comments. In Node on WebAssembly SQLite beside the engine
// directly; in the real shell through the page's desktop handle (bridge and SQL plugin) beside the same
// statement run by SQLite's C API (build/sqliteReference) on the same file, app and reference alternating.
// Then the shell's first paint of the client screen: the nav click to the first card drawn, and how many of the
// 2,000 cards the page holds (the grid draws only the rows in view).
import { performance } from 'node:perf_hooks';
import { listCrmClients } from '@/crm/repositories/clients';
import { runMigrations } from '@/db/migrations/runner';
import { fileURLToPath } from 'node:url';
import { shellDatabaseFile, startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { shown } from '../tests/e2e/support/shellPage';
import { localBusiness } from '../tests/e2e/support/storedBusiness';
import { CRM_BENCH, crmBenchSeed } from './support/crmClientsWork';
import { alternate, comparisonTable, type Rounds } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { firstPaintScript } from './support/firstPaint';
import { shellScript } from './support/shellScript';
import { withSqliteReference } from './support/sqliteReference';
import type { Statement } from './support/statements';
import { median } from './support/timing';

const ROUNDS = 7;
const PAINTS = 5;
const { businessId, clients: CLIENTS, documents: DOCUMENTS, today: TODAY } = CRM_BENCH;
const probe = fileURLToPath(new URL('./support/crmClientsProbe.ts', import.meta.url));

async function inNode(): Promise<{ statement: Statement; figures: Rounds }> {
  const db = await resetBenchDb();
  await runMigrations();
  for (const { sql, values } of crmBenchSeed()) await db.execute(sql, values);
  const [statement] = await recordStatements(() => listCrmClients(businessId, TODAY));
  const prepared = benchDatabase().prepare(statement.sql);
  const direct = () => {
    const start = performance.now();
    prepared.bind(statement.values as never);
    const rows: unknown[] = [];
    while (prepared.step()) rows.push(prepared.get({}));
    prepared.reset();
    if (rows.length !== CLIENTS) throw new Error(`the statement read ${rows.length} clients`);
    return [performance.now() - start];
  };
  const app = async () => {
    const start = performance.now();
    const listed = await listCrmClients(businessId, TODAY);
    if (listed.length !== CLIENTS) throw new Error(`the list has ${listed.length} clients`);
    return [performance.now() - start];
  };
  const [figures] = await alternate(ROUNDS, app, direct);
  prepared.finalize();
  return { statement: { sql: statement.sql, values: statement.values as Statement['values'] }, figures };
}

// The first client card; the page then holds only the cards in view.
const FIRST_PAINT = firstPaintScript('crm', `() => document.querySelector('[data-testid="crm-client-card"]')`, `() => document.querySelectorAll('[data-testid="crm-client-card"]').length`);

async function inShell(statement: Statement): Promise<{ figures: Rounds; paints: { painted: number; held: number }[] }> {
  const script = await shellScript(probe);
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, localBusiness(businessId, 'Shop'), ['crm'], crmBenchSeed(), (opened) => (session = opened));
    const shell = session;
    await shell.setScriptTimeout(300_000);
    await shell.waitFor(shown('[data-testid="nav-crm"]'), 60_000);
    // The first paint comes first, before the benchmark's script has read the tables into the caches.
    const paints: { painted: number; held: number }[] = [];
    for (let i = 0; i < PAINTS; i++) {
      const paint = await shell.executeAsync<{ painted: number; held: number } | { error: string }>(FIRST_PAINT);
      if ('error' in paint) throw new Error(paint.error);
      paints.push(paint);
    }
    const listRound = async () => {
      const answer = await shell.executeAsync<number[] | { error: string }>(
        `const done = arguments[arguments.length - 1];
         if (!window.crmClientsBench) { ${script} }
         window.crmClientsBench.listRound(${JSON.stringify(businessId)}, ${JSON.stringify(TODAY)}, ${CLIENTS}).then(done, (error) => done({ error: String(error) }));`,
      );
      if (!Array.isArray(answer)) throw new Error(answer.error);
      return answer;
    };
    const file = shellDatabaseFile(driver);
    const [figures] = await withSqliteReference(file, (reference) =>
      alternate(ROUNDS, listRound, async () => {
        const { ms, rows } = await reference.run({ setup: [], phases: [[statement]] });
        if (rows[0] !== CLIENTS) throw new Error(`the reference read ${rows[0]} clients`);
        return ms;
      }),
    );
    return { figures, paints };
  } finally {
    await stopShell(driver, session);
  }
}

export async function run(): Promise<void> {
  const node = await inNode();
  console.log(`${CLIENTS.toLocaleString('en')} clients, ${DOCUMENTS.toLocaleString('en')} documents of 2 lines; ${ROUNDS} rounds, app and reference alternating.\n`);
  console.log('Node: WebAssembly SQLite');
  console.log(comparisonTable({ app: 'listCrmClients', reference: 'engine directly' }, [{ label: 'the client list with its figures, one statement', figures: node.figures }]));
  const title = 'Shell: WebKitGTK page, desktop handle, invoke bridge, SQL plugin (WAL file)';
  try {
    const shell = await inShell(node.statement);
    console.log(`\n${title}`);
    console.log(comparisonTable({ app: 'listCrmClients', reference: 'SQLite C API, same file' }, [{ label: 'the client list with its figures, one statement', figures: shell.figures }]));
    const [first, ...again] = shell.paints;
    console.log(`\nFirst paint of the client screen in the shell (nav click to the first of ${CLIENTS.toLocaleString('en')} cards)`);
    console.log(`  first opening                      ${first.painted.toFixed(1).padStart(8)} ms   cards in the page: ${first.held}`);
    console.log(`  opened again (median of ${again.length})          ${median(again.map((paint) => paint.painted)).toFixed(1).padStart(8)} ms   cards in the page: ${again[0]?.held ?? '-'}`);
  } catch (error) {
    console.log(`\n${title}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
