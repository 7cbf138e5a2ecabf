// A launcher that writes the time into a file and then becomes the program (exec): the moment a process starts,
// taken the same way for every program a benchmark compares.
import { chmodSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export interface StampedLauncher {
  path: string;
  // Milliseconds since the epoch at which the last start began; the stamp is used up.
  startedAt(): number;
}

export function stampedLauncher(dir: string, name: string, program: string): StampedLauncher {
  const path = join(dir, name);
  const stamp = join(dir, `${name}.started`);
  writeFileSync(path, `#!/bin/sh\ndate +%s%N > '${stamp}'\nexec '${program}' "$@"\n`);
  chmodSync(path, 0o755);
  return {
    path,
    startedAt: () => {
      const nanoseconds = BigInt(readFileSync(stamp, 'utf8').trim());
      rmSync(stamp);
      return Number(nanoseconds / 1000n) / 1000;
    },
  };
}
