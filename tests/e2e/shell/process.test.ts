// The process plugin ends the shell, or starts it anew on the same data.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { spawnSync } from 'node:child_process';
import { newProfile, shellBinary, ShellDriver, shellPids, stopShell } from '../support/shellDriver';

let driver: ShellDriver;

beforeAll(async () => {
  driver = await ShellDriver.start();
});

afterAll(() => stopShell(driver));

async function pidsAfter(change: (pids: number[]) => boolean): Promise<number[]> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    const pids = shellPids();
    if (change(pids)) return pids;
    if (Date.now() > deadline) throw new Error(`shell processes stayed ${pids.join(', ')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

it('reports the link it was started with', async () => {
  const session = await driver.newSession(['velmar://auth?code=at-start']);
  try {
    expect(await session.invoke('plugin:deep-link|get_current')).toEqual({ ok: ['velmar://auth?code=at-start'] });
  } finally {
    await session.close();
  }
});

it('exit ends the shell', async () => {
  const session = await driver.newSession();
  const [running] = shellPids();
  await session.execute(`setTimeout(() => window.__VELMAR__.invoke('plugin:process|exit', { code: 0 }), 100); return true;`);
  await pidsAfter((pids) => !pids.includes(running));
  await session.close().catch(() => {});
});

it('restart starts a new shell process after this one has ended', async () => {
  const session = await driver.newSession();
  const [running] = shellPids();
  await session.execute(`setTimeout(() => window.__VELMAR__.invoke('plugin:process|restart'), 100); return true;`);
  const after = await pidsAfter((pids) => pids.length === 1 && pids[0] !== running);
  expect(after).toHaveLength(1);
  process.kill(after[0], 'SIGTERM');
  await pidsAfter((pids) => pids.length === 0);
  await session.close().catch(() => {});
});

it('ends with exit code 101 and says why when it cannot run', () => {
  const profile = newProfile();
  try {
    const env: NodeJS.ProcessEnv = { ...process.env, XDG_DATA_HOME: profile.dataHome, XDG_CONFIG_HOME: profile.configHome };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const result = spawnSync(shellBinary(), [], { env, encoding: 'utf8', timeout: 30_000 });
    expect(result.status).toBe(101);
    expect(result.stderr).toContain('error while running the application: cannot open the display');
  } finally {
    profile.remove();
  }
});
