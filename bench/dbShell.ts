// The database work of the rows issue through the desktop DbHandle in the real shell (the page's own handle
// module, over the bridge and the SQL plugin), beside SQLite's C API on the same file (build/sqliteReference),
// alternating round by round; then selects of 1,000 and 10,000 products in their stages, and the shell's and the
// web process's memory around a 100,000-row select.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { shellPids, startRenderedShell, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { commandLine, descendants, residentMiB } from './support/processTree';
import {
  pageRound, pageSetUp, referenceRound, referenceRoundWork, report, ROUNDS, samplesAfterDrop, workload,
  type AppRound, type BuildFigures, type MemoryFigures, type ReferenceRound,
} from './support/productWorkload';
import { rowObjects, rowShape } from '@/db/rowSet';
import { comparisonTable, type Rounds, type TableRow } from './support/figures';
import { withSqliteReference, type SqliteReference } from './support/sqliteReference';
import type { Statement } from './support/statements';

const root = fileURLToPath(new URL('..', import.meta.url));

// The chunk of the page's build that exports the desktop handle (its name carries a content hash). Exported
// names of a dynamically imported module stay as written, so it is found by its export, not by its file name.
function desktopHandleChunk(): string {
  const assets = join(root, 'dist', 'assets');
  const found = readdirSync(assets).filter(
    (file) => file.endsWith('.js') && /export\s*\{[^}]*\bas createDesktopDb\b/.test(readFileSync(join(assets, file), 'utf8')),
  );
  if (found.length !== 1) throw new Error(`expected one chunk of dist/assets exporting createDesktopDb, found ${found.length}: run npm run build`);
  return found[0];
}

async function inPage<T>(shell: ShellSession, body: string, args: unknown[] = []): Promise<T> {
  const answer = await shell.executeAsync<{ ok: T } | { error: string }>(
    `const done = arguments[arguments.length - 1];
     (async (...args) => { ${body} })(...Array.from(arguments).slice(0, -1)).then((ok) => done({ ok: ok ?? null }), (error) => done({ error: String(error && error.stack || error) }));`,
    args,
  );
  if ('error' in answer) throw new Error(answer.error);
  return answer.ok;
}

// The handle module the page loaded at start-up, once the start-up has migrated the database.
const openHandle = `const [chunk, work] = args;
  const { createDesktopDb } = await import('/assets/' + chunk).catch((error) => {
    throw new Error('the shell does not serve ' + chunk + ' (rebuild the shell after npm run build): ' + error);
  });
  const db = await createDesktopDb();
  for (let attempt = 0; ; attempt += 1) {
    const [row] = await db.select("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'products'");
    if (row.n === 1) break;
    if (attempt === 300) throw new Error('the start-up did not create the products table');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  window.__velmarBench = { db, work };
  await (${pageSetUp.toString()})(db, work);`;

const runRound = `const { db, work } = window.__velmarBench;
  const bare = (query) => window.__VELMAR__.invoke('plugin:sql|select', { db: 'sqlite:velmar.db', query, values: [] });
  return (${pageRound.toString()})(db, work, args[0], bare);`;

// What a select of these rows costs in each stage, beside the C API.
const STAGE_ROUNDS = 7;
const stageSelects = [
  { label: '1,000 products', sql: `${workload.select} LIMIT 1000`, calls: 5 },
  { label: '10,000 products', sql: workload.select, calls: 2 },
];

interface StageRound {
  handle: number; // DbHandle.select, the packed form decoded into row objects
  packed: number; // the bare invoke of the packed form, not decoded
  json: number; // the bare invoke of the JSON form (the page script parses it)
  jsonObjects: number; // the JSON form made into row objects, as the handle did before the packed form
}

// Runs in the page: one round, each figure the mean of `calls` calls (the page's clock counts whole milliseconds).
async function stageRound(
  db: { select(sql: string): Promise<unknown[]> },
  selects: { sql: string; calls: number }[],
  toObjects: (rows: unknown) => unknown[],
): Promise<{ empty: number; selects: StageRound[] }> {
  const bare = (query: string, packed: boolean) =>
    (window as unknown as { __VELMAR__: { invoke(command: string, args: unknown): Promise<unknown> } }).__VELMAR__.invoke(
      'plugin:sql|select', { db: 'sqlite:velmar.db', query, values: [], packed },
    );
  const mean = async (calls: number, task: () => Promise<unknown>) => {
    const start = performance.now();
    for (let call = 0; call < calls; call += 1) await task();
    return (performance.now() - start) / calls;
  };
  const empty = await mean(20, () => bare('SELECT 1 AS one WHERE 0', true));
  const figures: StageRound[] = [];
  for (const { sql, calls } of selects) {
    figures.push({
      handle: await mean(calls, () => db.select(sql)),
      packed: await mean(calls, () => bare(sql, true)),
      json: await mean(calls, () => bare(sql, false)),
      jsonObjects: await mean(calls, async () => toObjects(await bare(sql, false))),
    });
  }
  return { empty, selects: figures };
}

const runStageRound = `const { db } = window.__velmarBench;
  ${rowShape.toString()}
  ${rowObjects.toString()}
  return (${stageRound.toString()})(db, args[0], rowObjects);`;

async function measureStages(shell: ShellSession, reference: SqliteReference): Promise<string> {
  const phases: Statement[][] = stageSelects.flatMap(({ sql }) => [[{ sql, values: [] }], [{ sql, values: [], packed: true }]]);
  const empty: number[] = [];
  const app: StageRound[][] = stageSelects.map(() => []);
  const native: { capi: number; packed: number }[][] = stageSelects.map(() => []);
  for (let round = 0; round < STAGE_ROUNDS; round += 1) {
    const figures = await inPage<{ empty: number; selects: StageRound[] }>(shell, runStageRound, [stageSelects]);
    empty.push(figures.empty);
    figures.selects.forEach((select, at) => app[at].push(select));
    const { ms } = await reference.run({ setup: [], phases });
    stageSelects.forEach((_, at) => native[at].push({ capi: ms[2 * at], packed: ms[2 * at + 1] }));
  }
  const tables = stageSelects.map(({ label }, at) => {
    const capi = native[at].map((figures) => figures.capi);
    const of = (values: number[]): Rounds => ({ app: values, reference: capi });
    const appOf = (key: keyof StageRound) => app[at].map((figures) => figures[key]);
    const plugin = native[at].map((figures) => figures.packed);
    const rows: TableRow[] = [
      { label: `select ${label} (DbHandle.select)`, figures: of(appOf('handle')) },
      { label: '  stage: step and packing in the plugin', figures: of(plugin) },
      { label: '  stage: to the page (bare invoke less the plugin)', figures: of(appOf('packed').map((ms, round) => ms - plugin[round])) },
      { label: '  stage: decode in the page (handle less bare invoke)', figures: of(appOf('handle').map((ms, round) => ms - appOf('packed')[round])) },
      { label: '  the JSON form made into row objects (before)', figures: of(appOf('jsonObjects')) },
      { label: '    its bare invoke (the page script parses it)', figures: of(appOf('json')) },
      { label: '  an answer of no rows (bare invoke)', figures: of(empty) },
    ];
    return comparisonTable({ app: 'shell', reference: 'SQLite C API warm' }, rows);
  });
  return [
    `Selects in stages, ${STAGE_ROUNDS} rounds alternating with the C API in one warm process; each app figure the mean of its calls in a round.`,
    'The plugin stage runs in the reference process through the plugin\'s own connection; the others are differences of whole figures.',
    ...tables,
  ].join('\n\n');
}

async function measureMemory(shell: ShellSession): Promise<MemoryFigures> {
  const [shellPid] = shellPids();
  const webPid = descendants(shellPid).find((pid) => commandLine(pid).includes('WebKitWebProcess'));
  if (webPid === undefined) throw new Error('no web process under the shell');
  const sample = (): [number, number] => [residentMiB(shellPid), residentMiB(webPid)];
  const before = sample();
  await inPage(shell, 'window.__velmarBench.held = await window.__velmarBench.db.select(window.__velmarBench.work.selectLarge);');
  const held = sample();
  await inPage(shell, 'delete window.__velmarBench.held;');
  return { processes: ['shell process', 'web process'], before, held, dropped: await samplesAfterDrop(sample) };
}

export async function measureShell(): Promise<BuildFigures & { stages: string }> {
  const chunk = desktopHandleChunk();
  const { driver, shell } = await startRenderedShell();
  try {
    await shell.setScriptTimeout(600_000);
    const database = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    await inPage(shell, openHandle, [chunk, workload]);
    const referenceWork = referenceRoundWork(workload);
    const app: AppRound[] = [];
    const reference: ReferenceRound[] = [];
    const stages = await withSqliteReference(database, async (warmReference) => {
      for (let round = 0; round < ROUNDS; round += 1) {
        app.push(await inPage<AppRound>(shell, runRound, [round]));
        reference.push(referenceRound(await warmReference.run(referenceWork)));
      }
      return measureStages(shell, warmReference);
    });
    const memory = await measureMemory(shell);
    return { title: 'shell', app, reference, memory, stages };
  } finally {
    await stopShell(driver, shell);
  }
}

export async function run(): Promise<void> {
  const figures = await measureShell();
  console.log(`${report([figures])}\n\n${figures.stages}`);
}
