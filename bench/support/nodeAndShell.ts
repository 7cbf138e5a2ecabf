// Pieces of work measured app and reference alternating: in Node (the DbHandle over WebAssembly SQLite in memory,
// beside the statements it issued run by the engine directly), in the shell's page (a probe over the desktop
// handle, beside the same statements run by SQLite's C API on the shell's own file) and in Chromium (a production
// build of the probe over the page's handle, beside the engine in a worker of the page holding the same rows).
// The statements of a work run as one phase: several in one transaction.
import { performance } from 'node:perf_hooks';
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { launchChromium, newDevice } from '../../tests/e2e/support/browser';
import { serveProbeBuild } from '../../tests/e2e/support/probeBuild';
import { alternate, comparisonTable, type Rounds, type TableRow } from './figures';
import { benchDatabase, recordStatements, resetBenchDb } from './nodeDb';
import { openShellProbe } from './shellProbe';
import { withSqliteReference } from './sqliteReference';
import { timed } from './timing';

export interface ReadBench {
  seed: () => Promise<void>;
  works: readonly (() => Promise<unknown>)[];
  // The probe module's file and the global it sets in the page.
  probe: string;
  probeGlobal: string;
  rounds: number;
  // Statements that put the book back before each work on either side, untimed, where the works write (the
  // shell's probe is given the same ones).
  reset?: readonly string[];
}

export interface ChromiumBench extends ReadBench {
  // The Chromium build's entry (the probe, `window.benchSchema` and `window.wasmReference`) and the seed as SQL.
  browserProbe: string;
  seedSql: readonly string[];
}

// Leaves the Node database seeded, for more work after it.
export async function inNode({ seed, works, rounds, reset = [] }: ReadBench): Promise<{ figures: Rounds[]; statements: BoundStatement[][] }> {
  await resetBenchDb();
  await runMigrations();
  await seed();
  const database = benchDatabase();
  const engine = wasmStatements(await loadSqliteEngine(), database);
  const putBack = () => reset.forEach((sql) => database.exec(sql));
  const statements: BoundStatement[][] = [];
  for (const work of works) {
    putBack();
    statements.push(await recordStatements(work));
  }
  const direct = (list: BoundStatement[]) => {
    putBack();
    const bracketed = list.length > 1;
    const start = performance.now();
    if (bracketed) database.exec('BEGIN IMMEDIATE');
    for (const { sql, values } of list) engine.select(sql, values);
    if (bracketed) database.exec('COMMIT');
    return performance.now() - start;
  };
  const app = async () => {
    const figures: number[] = [];
    for (const work of works) {
      putBack();
      figures.push(await timed(work));
    }
    return figures;
  };
  return { figures: await alternate(rounds, app, () => statements.map(direct)), statements };
}

export async function inShell({ probe, probeGlobal, rounds, reset = [] }: ReadBench, statements: BoundStatement[][]): Promise<Rounds[]> {
  const shell = await openShellProbe(probe, probeGlobal);
  try {
    await shell.answer(`window.${probeGlobal}.prepare()`);
    return await withSqliteReference(shell.databaseFile, (reference) =>
      alternate(
        rounds,
        () => shell.answer<number[]>(`window.${probeGlobal}.round()`),
        async () => {
          const figures: number[] = [];
          for (const list of statements) figures.push((await reference.run({ setup: [...reset], phases: [list] })).ms[0]);
          return figures;
        },
      ),
    );
  } finally {
    await shell.stop();
  }
}

export async function inChromium({ browserProbe, probeGlobal, seedSql, rounds }: ChromiumBench, statements: BoundStatement[][]): Promise<Rounds[]> {
  const server = await serveProbeBuild(browserProbe);
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    await page.goto(server.url);
    await page.waitForFunction((name) => (window as unknown as Record<string, unknown>)[name] !== undefined && window.wasmReference !== undefined, probeGlobal);
    const call = <T>(method: string) => page.evaluate(([name, key]) => (window as unknown as Record<string, Record<string, () => Promise<T>>>)[name][key](), [probeGlobal, method]);
    await call('prepare');
    let setup = [...(await page.evaluate(() => window.benchSchema!())), ...seedSql];
    return await alternate(
      rounds,
      () => call<number[]>('round'),
      async () => {
        const { ms } = await page.evaluate(({ setup, phases }) => window.wasmReference!({ setup, phases }), { setup, phases: statements });
        setup = [];
        return ms;
      },
    );
  } finally {
    await browser.close();
    await server.close();
  }
}

// Runs `bench` in Node, then in the shell, and prints each one's table (`rows` names the figures); `afterNode`
// prints more lines under Node's table. A shell that gives no figures is printed so, and fails the benchmark.
export async function printInNodeAndShell(
  bench: ReadBench,
  rows: (figures: Rounds[], statements: BoundStatement[][]) => TableRow[],
  afterNode: () => Promise<string> = async () => '',
): Promise<void> {
  const node = await inNode(bench);
  console.log(`${bench.rounds} rounds, app and reference alternating.\n`);
  const nodeTable = comparisonTable({ app: 'repository', reference: 'engine directly' }, rows(node.figures, node.statements));
  console.log(`Node: WebAssembly SQLite in memory behind the DbHandle\n${nodeTable}${await afterNode()}\n`);
  const shellTitle = "Shell: WebKitGTK page, the desktop handle, invoke bridge, SQL plugin (the shell's WAL file)";
  try {
    const shellTable = comparisonTable({ app: 'repository', reference: 'SQLite C API, same file' }, rows(await inShell(bench, node.statements), node.statements));
    console.log(`${shellTitle}\n${shellTable}`);
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
