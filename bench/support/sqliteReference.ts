// Runs phases of statements through build/sqliteReference (SQLite's C API with the SQL plugin's settings and value
// binding) on a database file.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import type { PhasedWork, ReferenceFigures } from './statements';

const binary = fileURLToPath(new URL('../../build/sqliteReference', import.meta.url));

export function sqliteReference(file: string, { setup, phases }: PhasedWork): ReferenceFigures {
  const result = spawnSync(binary, { input: JSON.stringify({ file, setup, phases }), maxBuffer: 1 << 20 });
  if (result.error || result.status !== 0) {
    throw new Error(`sqliteReference failed: ${result.error ?? result.stderr.toString()} (built by the C++ build in build/)`);
  }
  return JSON.parse(result.stdout.toString()) as ReferenceFigures;
}
