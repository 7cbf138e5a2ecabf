// Closing the window the way a desktop does lets the page save what it holds back (on "pagehide").
import { afterAll, beforeAll, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { ShellDriver, shellBinary, shellPids, stopShell } from '../support/shellDriver';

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

it('dispatches pagehide to the page before the window goes', async () => {
  const first = await driver.newSession();
  await first.execute(`window.addEventListener('pagehide', () => localStorage.setItem('closed-cleanly', 'yes'))`);
  execFileSync(join(dirname(shellBinary()), 'close_window'), [mainWindowId()]);
  await first.close().catch(() => {}); // the session ends with its window
  // The next start must not find the closing one still holding the instance.
  for (let waited = 0; shellPids().length > 0; waited += 100) {
    if (waited > 15_000) throw new Error('the closed shell did not exit');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }

  const second = await driver.newSession();
  try {
    expect(await second.execute(`return localStorage.getItem('closed-cleanly')`)).toBe('yes');
  } finally {
    await second.close();
  }
});
