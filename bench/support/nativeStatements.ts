// Runs statements through build/sqlite_statements (SQLite's C API, the SQL plugin's settings) on a file.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import type { Statement } from './statements';

const binary = fileURLToPath(new URL('../../build/sqlite_statements', import.meta.url));

// Milliseconds of each phase (one transaction each), after `setup` ran outside the clock; and the rows each read.
export function nativePhases(file: string, phases: Statement[][], setup: string[] = []): { ms: number[]; rows: number[] } {
  const result = spawnSync(binary, { input: JSON.stringify({ file, setup, phases }), maxBuffer: 1 << 30 });
  if (result.status !== 0) throw new Error(`sqlite_statements failed: ${result.stderr?.toString() ?? result.error}`);
  return JSON.parse(result.stdout.toString()) as { ms: number[]; rows: number[] };
}
