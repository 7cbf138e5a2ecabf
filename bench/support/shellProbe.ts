// A shell whose page runs a benchmark probe: the probe module built into one script (see shellScript), sent with
// each call until the page holds its global, and the shell's own database file for a reference to read.
import { join } from 'node:path';
import { startRenderedShell, stopShell } from '../../tests/e2e/support/shellDriver';
import { shellScript } from './shellScript';

const SHELL_CALL_MS = 300_000;

export interface ShellProbe {
  // Runs an expression of the page that answers a promise, such as "window.financeBench.round()".
  answer<T>(expression: string): Promise<T>;
  databaseFile: string;
  stop(): Promise<void>;
}

export async function openShellProbe(probe: string, globalName: string): Promise<ShellProbe> {
  const script = await shellScript(probe);
  const { driver, shell } = await startRenderedShell();
  await shell.setScriptTimeout(SHELL_CALL_MS);
  return {
    async answer<T>(expression: string): Promise<T> {
      const result = await shell.executeAsync<T | { error: string }>(
        `const done = arguments[arguments.length - 1];
         if (!window.${globalName}) { ${script} }
         ${expression}.then(done, (error) => done({ error: String(error && error.stack || error) }));`,
      );
      if (result && typeof result === 'object' && 'error' in result) throw new Error(result.error);
      return result as T;
    },
    databaseFile: join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db'),
    stop: () => stopShell(driver, shell),
  };
}
