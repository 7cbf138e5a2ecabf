// The sqlite3 command line as the reference of the benchmarks.
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { median } from './timing';

export function sqliteVersion(): string {
  return spawnSync('sqlite3', ['--version']).stdout.toString().split(' ')[0];
}

export function runCli(database: string, script: string): number {
  const start = performance.now();
  const result = spawnSync('sqlite3', ['-bail', database], { input: script, maxBuffer: 1 << 30 });
  const elapsed = performance.now() - start;
  if (result.status !== 0) throw new Error(`sqlite3 failed: ${result.stderr.toString()}`);
  return elapsed;
}

// The command line's time for the work alone: its run minus a run that only starts and opens the database.
export function cliWork(runs: number, prepare: () => string, opening: string, work: string): number {
  const times: number[] = [];
  for (let run = 0; run < runs; run += 1) {
    const base = runCli(prepare(), opening);
    times.push(Math.max(0, runCli(prepare(), opening + work) - base));
  }
  return median(times);
}

export const sqlLiteral = (value: unknown): string =>
  value === null || value === undefined
    ? 'NULL'
    : typeof value === 'number'
      ? String(value)
      : `'${String(value).replaceAll("'", "''")}'`;
