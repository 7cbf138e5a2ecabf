// The report statements over 10,000 products, 100,000 stock documents and 1,000,000 lines in the two builds: each
// report call (and the dashboard's whole set, "month" and "all") through the page's own handle, beside the same
// statements (recorded through the handle in Node) run by SQLite directly: the C API on the shell's own database
// file (build/sqliteReference), and in Chromium the engine in a worker of the page on an OPFS file written by the
// same statements. With the plan of each statement as the shell's SQLite makes it.
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runMigrations } from '@/db/migrations/runner';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { statementText } from '../tests/e2e/support/seedStatements';
import { startRenderedShell, stopShell } from '../tests/e2e/support/shellDriver';
import { alternate, comparisonTable, type Rounds } from './support/figures';
import { recordStatements, resetBenchDb } from './support/nodeDb';
import { FIXTURE, fixtureStatements, REPORT_CASES } from './support/reportWorkload';
import { shellScript } from './support/shellScript';
import { withSqliteReference } from './support/sqliteReference';
import type { Statement } from './support/statements';

const ROUNDS = 3;
const SHELL_CALL_MS = 600_000;
const NAMES = Object.keys(REPORT_CASES);
const probe = fileURLToPath(new URL('./support/reportsProbe.ts', import.meta.url));
const browserProbe = fileURLToPath(new URL('./support/reportsBrowserProbe.ts', import.meta.url));

// What each call issues, recorded on an empty migrated database (each report is one statement, or the set's four).
async function recordedPhases(): Promise<Statement[][]> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute(fixtureStatements(0)[0].sql, fixtureStatements(0)[0].values);
  const phases: Statement[][] = [];
  for (const name of NAMES) phases.push((await recordStatements(REPORT_CASES[name])).map(({ sql, values }) => ({ sql, values: values ?? [] })));
  return phases;
}

const table = (title: string, reference: string, rounds: Rounds[]) =>
  `${title}\n${comparisonTable({ app: 'repository', reference }, NAMES.map((label, i) => ({ label, figures: rounds[i] })))}\n`;

async function inShell(phases: Statement[][], now: number): Promise<{ rounds: Rounds[]; plans: string[][] }> {
  const script = await shellScript(probe);
  const { driver, shell } = await startRenderedShell();
  try {
    await shell.setScriptTimeout(SHELL_CALL_MS);
    const answer = async <T>(body: string, args: unknown[] = []): Promise<T> => {
      const result = await shell.executeAsync<T | { error: string }>(
        `const done = arguments[arguments.length - 1];
         const args = Array.from(arguments).slice(0, -1);
         if (!window.reportsBench) { ${script} }
         ${body}.then(done, (error) => done({ error: String(error && error.stack || error) }));`,
        args,
      );
      if (result && typeof result === 'object' && 'error' in result) throw new Error(result.error);
      return result as T;
    };
    await answer('window.reportsBench.prepare(args[0])', [now]);
    const file = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    const rounds = await withSqliteReference(file, (reference) =>
      alternate(
        ROUNDS,
        () => answer<number[]>('window.reportsBench.round(args[0])', [NAMES]),
        async () => (await reference.run({ setup: [], phases })).ms,
      ),
    );
    const plans = await answer<string[][]>('window.reportsBench.plans(args[0])', [phases.flat()]);
    return { rounds, plans };
  } finally {
    await stopShell(driver, shell);
  }
}

async function inChromium(phases: Statement[][], now: number): Promise<{ rounds: Rounds[]; plans: string[][] }> {
  const server = await serveProbeBuild(browserProbe);
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    page.setDefaultTimeout(SHELL_CALL_MS);
    await page.goto(server.url);
    await page.waitForFunction(() => window.reportsBench !== undefined && window.wasmReference !== undefined);
    const { schema, persistent } = await page.evaluate((at) => window.reportsBench!.prepare(at), now);
    if (!persistent) throw new Error('the browser database fell back to memory');
    let setup = [...schema, ...fixtureStatements(now).map(statementText), 'ANALYZE'];
    const rounds = await alternate(
      ROUNDS,
      () => page.evaluate((names) => window.reportsBench!.round(names), NAMES),
      async () => {
        const { ms } = await page.evaluate(({ setup, phases }) => window.wasmReference!({ setup, phases }), { setup, phases });
        setup = [];
        return ms;
      },
    );
    return { rounds, plans: await page.evaluate((statements) => window.reportsBench!.plans(statements), phases.flat()) };
  } finally {
    await browser.close();
    await server.close();
  }
}

// Each statement's plan under the name of its call.
function printPlans(title: string, phases: Statement[][], plans: string[][], only: (at: number) => boolean = () => true): void {
  const automatic = plans.filter((plan) => plan.some((step) => /AUTOMATIC/.test(step))).length;
  console.log(`${title} (${automatic} of ${plans.length} statements build an AUTOMATIC index):`);
  let at = 0;
  phases.forEach((phase, i) => {
    for (let s = 0; s < phase.length; s += 1, at += 1) {
      if (only(at)) console.log(`${NAMES[i]}${phase.length > 1 ? ` (${s + 1})` : ''}:\n${plans[at].map((step) => `    ${step}`).join('\n')}`);
    }
  });
  console.log('');
}

export async function run(): Promise<void> {
  const now = Date.now();
  const phases = await recordedPhases();
  console.log(
    `Fixture: ${FIXTURE.products.toLocaleString('en')} products, ${FIXTURE.documents.toLocaleString('en')} documents, ${(FIXTURE.documents * FIXTURE.linesPerDocument).toLocaleString('en')} lines; ${ROUNDS} rounds, app and reference alternating.\n`,
  );
  const shellTitle = 'Shell: WebKitGTK page, invoke bridge, SQL plugin (WAL file)';
  let shellPlans: string[][] | undefined;
  try {
    const { rounds, plans } = await inShell(phases, now);
    shellPlans = plans;
    console.log(table(shellTitle, 'SQLite C API, same file', rounds));
    printPlans('Plans in the shell', phases, plans);
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
  const chromium = await inChromium(phases, now);
  console.log(table('Chromium: the production build (DbHandle, worker, OPFS SAH pool)', 'engine in a worker, OPFS', chromium.rounds));
  const differs = (at: number) => shellPlans === undefined || shellPlans[at].join('\n') !== chromium.plans[at].join('\n');
  printPlans("Plans in Chromium that differ from the shell's", phases, chromium.plans, differs);
}
