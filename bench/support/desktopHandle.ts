// getDb() of the shell's page for benchmark scripts: the desktop handle only, so no WebAssembly goes with them.
import { createDesktopDb } from '@/db/handle.desktop';
import type { DbHandle } from '@/db/types';

let opening: Promise<DbHandle> | undefined;

export function getDb(): Promise<DbHandle> {
  opening ??= createDesktopDb();
  return opening;
}
