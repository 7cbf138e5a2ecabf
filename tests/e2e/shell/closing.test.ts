// Every polite end of the shell lets the page save what it holds back (on "pagehide"), and the shell ends only
// once WebKit has written the web storage, so a start right after reads it.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { ShellDriver, type ShellSession, shellBinary, shellPids, stopShell } from '../support/shellDriver';

let driver: ShellDriver;
beforeAll(async () => {
  driver = await ShellDriver.start();
});
afterAll(() => stopShell(driver));

function mainWindowId(): string {
  const tree = execFileSync('xwininfo', ['-root', '-tree']).toString().split('\n');
  const line = tree.find((l) => l.includes('"velmar"') && l.includes('800x600'));
  if (!line) throw new Error('the main window is not on the display');
  return line.trim().split(/\s+/)[0];
}

// "<pid> (<name>) <state> <parent pid> ..."
function processStat(pid: number): { name: string; state: string; parent: number } | null {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const close = stat.lastIndexOf(')');
    const [state, parent] = stat.slice(close + 2).split(' ');
    return { name: stat.slice(stat.indexOf('(') + 1, close), state, parent: Number(parent) };
  } catch {
    return null;
  }
}

const running = (pid: number) => !['Z', 'X', undefined].includes(processStat(pid)?.state);

// The shell of this file's driver (its data folder), whatever other shells run meanwhile.
function ownShell(): number {
  const own = shellPids().filter((pid) =>
    readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`XDG_DATA_HOME=${driver.profile.dataHome}`),
  );
  expect(own).toHaveLength(1);
  return own[0];
}

function webKitProcessesOf(shell: number): number[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .map(Number)
    .filter((pid) => {
      const stat = processStat(pid);
      return stat?.parent === shell && stat.name.startsWith('WebKit');
    });
}

const closings: [string, (session: ShellSession, shell: number) => unknown][] = [
  ['the window is closed the way a desktop does', () => execFileSync(join(dirname(shellBinary()), 'close_window'), [mainWindowId()])],
  ['SIGTERM', (_, shell) => process.kill(shell, 'SIGTERM')],
  ['SIGHUP', (_, shell) => process.kill(shell, 'SIGHUP')],
  ['SIGINT', (_, shell) => process.kill(shell, 'SIGINT')],
  [
    'the page asks the process plugin to exit',
    (session) =>
      session.execute(`setTimeout(() => window.__VELMAR__.invoke('plugin:process|exit', { code: 0 }), 100); return true;`),
  ],
];

it.each(closings)('%s: the page saves on "pagehide" and the next start reads it', async (way, close) => {
  const key = `saved-on-close: ${way}`;
  const first = await driver.newSession();
  const shell = ownShell();
  const webKit = webKitProcessesOf(shell);
  expect(webKit.length).toBeGreaterThan(0);
  await first.execute(
    `const key = arguments[0]; window.addEventListener('pagehide', () => localStorage.setItem(key, 'yes'))`,
    [key],
  );
  await close(first, shell);
  for (let waited = 0; running(shell); waited += 50) {
    if (waited > 20_000) throw new Error('the closed shell did not exit');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  // The shell waited for its WebKit processes, which write the web storage as they end.
  expect(webKit.filter(running), driver.output().slice(-2000)).toEqual([]);
  await first.close().catch(() => {}); // its shell is gone already

  const second = await driver.newSession();
  try {
    const saved = await second.execute(`return localStorage.getItem(arguments[0])`, [key]);
    expect(saved, driver.output().slice(-2000)).toBe('yes');
  } finally {
    await second.close();
  }
});
