// Runs phases of statements through build/sqliteReference (SQLite's C API with the SQL plugin's settings and value
// binding) on a database file.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import type { PhasedWork, ReferenceFigures } from './statements';

const binary = fileURLToPath(new URL('../../build/sqliteReference', import.meta.url));

// The call blocks the benchmark's event loop, its own time-outs included, so a tool that does not finish is stopped.
const TOOL_MS = 180_000;

export function sqliteReference(file: string, { setup, phases }: PhasedWork): ReferenceFigures {
  const result = spawnSync(binary, {
    input: JSON.stringify({ file, setup, phases }),
    maxBuffer: 1 << 20,
    timeout: TOOL_MS,
    killSignal: 'SIGKILL',
  });
  if (result.signal) throw new Error(`sqliteReference did not finish within ${TOOL_MS / 1000} s (${result.signal})`);
  if (result.error || result.status !== 0) {
    throw new Error(`sqliteReference failed: ${result.error ?? result.stderr.toString()} (built by the C++ build in build/)`);
  }
  return JSON.parse(result.stdout.toString()) as ReferenceFigures;
}
