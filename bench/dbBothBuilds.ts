// The database table of the rows issue for the shell and for Chromium side by side (bench/dbShell.ts, then
// bench/dbBrowser.ts, each beside its own SQLite reference).
import { measureBrowser } from './dbBrowser';
import { measureShell } from './dbShell';
import { report } from './support/productWorkload';

export async function run(): Promise<void> {
  const shell = await measureShell();
  const browser = await measureBrowser();
  console.log(report([shell, browser]));
}
