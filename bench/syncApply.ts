// Applying 10,000 pulled product operations through applySyncOperations, to an empty table and again to the rows
// it wrote, in Node, in the browser build in Chromium and in the shell's page. The reference runs the same upserts
// (built beforehand) with each SQL text prepared once, in one transaction per page: the WebAssembly engine directly
// in Node and in a worker of the page (OPFS SAH pool), SQLite's C API on a WAL file beside the shell.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { startRenderedShell, stopShell } from '../tests/e2e/support/shellDriver';
import { alternate, comparisonTable, type Rounds } from './support/figures';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { shellScript } from './support/shellScript';
import { withSqliteReference } from './support/sqliteReference';
import { wasmPhases } from './support/statements';
import { applyRound, businessRow, emptyProducts, referencePhases } from './support/syncWork';

const COUNT = 10_000;
// A call into the shell's page that has not answered by then is reported, and the shell stopped.
const SHELL_CALL_MS = 300_000;
const ROUNDS = 5;
const probe = fileURLToPath(new URL('./support/syncApplyProbe.ts', import.meta.url));
const browserProbe = fileURLToPath(new URL('./support/syncApplyBrowserProbe.ts', import.meta.url));

const table = (title: string, columns: { app: string; reference: string }, [fresh, existing]: Rounds[]) =>
  `${title}\n${comparisonTable(columns, [
    { label: `${COUNT.toLocaleString('en')} upserts, new rows`, figures: fresh },
    { label: `${COUNT.toLocaleString('en')} upserts, existing rows`, figures: existing },
  ])}\n`;

async function inNode(): Promise<Rounds[]> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute(businessRow);
  const sqlite3 = await loadSqliteEngine();
  return alternate(
    ROUNDS,
    () => applyRound(COUNT),
    () => {
      benchDatabase().exec(emptyProducts);
      return wasmPhases(sqlite3, benchDatabase(), referencePhases(COUNT)).ms;
    },
  );
}

async function inChromium(): Promise<Rounds[]> {
  const server = await serveProbeBuild(browserProbe);
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.syncApplyBench !== undefined && window.wasmReference !== undefined);
    const { schema, persistent } = await page.evaluate(() => window.syncApplyBench!.prepare());
    if (!persistent) throw new Error('the browser database fell back to memory');
    let setup = [...schema, businessRow];
    return await alternate(
      ROUNDS,
      () => page.evaluate((count) => window.syncApplyBench!.applyRound(count), COUNT),
      async () => {
        const { ms } = await page.evaluate(
          ({ count, setup }) => window.wasmReference!({ setup, phases: window.syncApplyBench!.referencePhases(count) }),
          { count: COUNT, setup: [...setup, emptyProducts] },
        );
        setup = [];
        return ms;
      },
    );
  } finally {
    await browser.close();
    await server.close();
  }
}

async function inShell(): Promise<Rounds[]> {
  const script = await shellScript(probe);
  const work = mkdtempSync(join(tmpdir(), 'velmar-bench-sync-'));
  const { driver, shell } = await startRenderedShell();
  try {
    await shell.setScriptTimeout(SHELL_CALL_MS);
    const answer = async <T>(body: string): Promise<T> => {
      let timer: NodeJS.Timeout | undefined;
      const late = new Promise<never>((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${body} did not answer within ${SHELL_CALL_MS / 1000} s`)), SHELL_CALL_MS + 10_000);
      });
      const call = shell.executeAsync<T | { error: string }>(
        `const done = arguments[arguments.length - 1];
         if (!window.syncApplyBench) { ${script} }
         ${body}.then(done, (error) => done({ error: String(error) }));`,
      );
      const result = await Promise.race([call, late]).finally(() => clearTimeout(timer));
      if (result && typeof result === 'object' && 'error' in result) throw new Error(result.error);
      return result as T;
    };
    const { schema } = await answer<{ schema: string[] }>('window.syncApplyBench.prepare()');
    const file = join(work, 'reference.db');
    let setup = [...schema, businessRow];
    const phases = referencePhases(COUNT);
    return await withSqliteReference(file, (reference) =>
      alternate(
        ROUNDS,
        () => answer<number[]>(`window.syncApplyBench.applyRound(${COUNT})`),
        async () => {
          const { ms } = await reference.run({ setup: [...setup, emptyProducts], phases });
          setup = [];
          return ms;
        },
      ),
    );
  } finally {
    await stopShell(driver, shell);
    rmSync(work, { recursive: true, force: true });
  }
}

export async function run(): Promise<void> {
  console.log(`Applying ${COUNT.toLocaleString('en')} pulled product operations; ${ROUNDS} rounds, app and reference alternating.\n`);
  console.log(
    table('Node: SQLite WebAssembly in memory behind the DbHandle', { app: 'applySyncOperations', reference: 'engine directly' }, await inNode()),
  );
  console.log(
    table(
      'Chromium: the production build (DbHandle, worker, OPFS SAH pool)',
      { app: 'applySyncOperations', reference: 'engine in a worker, OPFS' },
      await inChromium(),
    ),
  );
  const shellTitle = 'Shell: WebKitGTK page, invoke bridge, SQL plugin (WAL file)';
  try {
    console.log(table(shellTitle, { app: 'applySyncOperations', reference: 'SQLite C API, WAL file' }, await inShell()));
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
