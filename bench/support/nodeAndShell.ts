// One piece of read work measured twice, app and reference alternating: in Node (the DbHandle over WebAssembly
// SQLite in memory, beside the statements it issued run by the engine directly) and in the shell's page (a probe
// over the desktop handle, beside the same statements run by SQLite's C API on the shell's own file).
import { performance } from 'node:perf_hooks';
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { alternate, type Rounds } from './figures';
import { benchDatabase, recordStatements, resetBenchDb } from './nodeDb';
import { openShellProbe } from './shellProbe';
import { sqliteReference } from './sqliteReference';
import { timed } from './timing';

export interface ReadBench {
  seed: () => Promise<void>;
  works: readonly (() => Promise<unknown>)[];
  // The probe module's file and the global it sets in the page.
  probe: string;
  probeGlobal: string;
  rounds: number;
}

// Leaves the Node database seeded, for more work after it.
export async function inNode({ seed, works, rounds }: ReadBench): Promise<{ figures: Rounds[]; statements: BoundStatement[][] }> {
  await resetBenchDb();
  await runMigrations();
  await seed();
  const engine = wasmStatements(await loadSqliteEngine(), benchDatabase());
  const statements: BoundStatement[][] = [];
  for (const work of works) statements.push(await recordStatements(work));
  const direct = (list: BoundStatement[]) => {
    const start = performance.now();
    for (const { sql, values } of list) engine.select(sql, values);
    return performance.now() - start;
  };
  const app = async () => {
    const figures: number[] = [];
    for (const work of works) figures.push(await timed(work));
    return figures;
  };
  return { figures: await alternate(rounds, app, () => statements.map(direct)), statements };
}

export async function inShell({ probe, probeGlobal, rounds }: ReadBench, statements: BoundStatement[][]): Promise<Rounds[]> {
  const shell = await openShellProbe(probe, probeGlobal);
  try {
    await shell.answer(`window.${probeGlobal}.prepare()`);
    return await alternate(
      rounds,
      () => shell.answer<number[]>(`window.${probeGlobal}.round()`),
      () => statements.map((list) => sqliteReference(shell.databaseFile, { setup: [], phases: [list] }).ms[0]),
    );
  } finally {
    await shell.stop();
  }
}
