// The version notice in the real shell: a server that requires a newer version than the shell's own holds the
// screens back with a notice; a major one cannot be put off, a patch one can. Screenshots (light and dark,
// wide and narrow) for the visual check.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { artifactDir } from '../support/browser';
import { shellOrigin, startRenderedShell, stopShell, type ShellDriver, type ShellSession } from '../support/shellDriver';
import { storedBusinessEntries } from '../support/storedBusiness';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';

let sync: FakeSyncServer;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;
const outDir = join(artifactDir(), 'version-notice');
// The shell is built with the package's version.
const shellVersion: string = JSON.parse(readFileSync(new URL('../../../package.json', import.meta.url), 'utf8')).version;

beforeAll(async () => {
  sync = await startFakeSyncServer();
  mkdirSync(outDir, { recursive: true });
});
afterAll(() => sync?.close());
afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const noticeShown = 'return document.querySelector(\'[data-testid="version-notice"]\')?.innerText ?? null';

// A shell whose stored server requires `required`, opened afresh so the gate asks once.
async function shellRequiring(required: string, theme: string, width: number): Promise<ShellSession> {
  sync.setRequiredVersion(required);
  ({ driver, shell } = await startRenderedShell());
  await shell.setWindowRect({ width, height: width > 768 ? 800 : 844 });
  await shell.setLocalStorage({
    velmar_server_url: sync.url,
    'velmar-ui': JSON.stringify({ state: { theme, locale: 'ru' }, version: 0 }),
    ...storedBusinessEntries(),
  });
  await shell.navigate(`${shellOrigin}/`);
  return shell;
}

async function shoot(session: ShellSession, name: string): Promise<void> {
  await session.executeAsync('const done = arguments[0]; document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))');
  await new Promise((resolve) => setTimeout(resolve, 500));
  // WebKit's window screenshot leaves fixed layers out; the notice covers the whole window, so its own is the window.
  const notice = await session.findElement('[data-testid="version-notice"]');
  writeFileSync(join(outDir, `${name}.png`), Buffer.from(await session.elementScreenshot(notice), 'base64'));
}

describe('the version notice, in the shell', () => {
  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('a required major version blocks with no way to put it off (%s, %i px)', async (theme, width) => {
    const session = await shellRequiring('99.0.0', theme, width);
    const text = await session.waitFor<string>(noticeShown, 60_000);
    expect(text).toContain('Требуется обновление');
    expect(text).toContain('Для продолжения работы необходима версия 99.0.0');
    // The shell has no updater: the check finds nothing and says the update is still being published.
    await session.waitFor(`return document.querySelector('[data-testid="version-notice"]').innerText.includes('Обновление ещё публикуется')`);
    expect(await session.execute<number>('return document.querySelectorAll(\'[data-testid="version-notice"] button\').length')).toBe(0);
    await shoot(session, `major-${theme}-${width}`);
  });

  it('a required patch version can be put off until the next start', async () => {
    const [major, minor, patch] = shellVersion.split('.').map(Number);
    const session = await shellRequiring(`${major}.${minor}.${patch + 1}`, 'clean', 1280);
    const text = await session.waitFor<string>(noticeShown, 60_000);
    expect(text).toContain('Доступно обновление');
    expect(text).toContain(`(у вас ${shellVersion})`);
    await shoot(session, 'patch-clean-1280');
    await session.execute(`[...document.querySelectorAll('[data-testid="version-notice"] button')].find((b) => b.textContent.trim() === 'Позже').click()`);
    await session.waitFor(`return document.querySelector('[data-testid="version-notice"]') === null`);
  });
});
