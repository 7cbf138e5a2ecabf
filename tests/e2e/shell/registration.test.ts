// The setup hook registers the velmar scheme for the user at every start; the desktop then opens scheme links
// with this executable, and a start whose registration fails runs all the same.
import { afterEach, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { newProfile, shellBinary, startRenderedShell, stopShell, type ShellProfile } from '../support/shellDriver';

const cleanups: (() => Promise<void>)[] = [];
afterEach(async () => {
  for (const cleanup of cleanups.splice(0)) await cleanup();
});

async function started(profile: ShellProfile, binary = shellBinary()) {
  const { driver, shell } = await startRenderedShell(profile, binary);
  cleanups.push(() => stopShell(driver, shell));
  return shell;
}

it('makes the desktop open velmar links with this executable, wherever it lies', async () => {
  const profile = newProfile();
  // A folder name that needs quoting in a desktop entry.
  const folder = join(profile.root, 'Velmar "Shell" $HOME');
  mkdirSync(folder);
  const binary = join(folder, 'velmar');
  copyFileSync(shellBinary(), binary);
  execFileSync('chmod', ['755', binary]);
  const shell = await started(profile, binary);
  await shell.executeAsync(
    `const done = arguments[0];
     window.__links = [];
     window.__VELMAR__.listen('deep-link://new-url', (links) => window.__links.push(...links)).then(() => done(true));`,
  );
  const mimeapps = join(profile.configHome, 'mimeapps.list');
  for (const deadline = Date.now() + 10_000; Date.now() < deadline; await new Promise((r) => setTimeout(r, 50))) {
    if (existsSync(mimeapps) && readFileSync(mimeapps, 'utf8').includes('x-scheme-handler/velmar=')) break;
  }
  execFileSync('gio', ['open', 'velmar://auth?code=from-desktop'], {
    env: { ...process.env, XDG_DATA_HOME: profile.dataHome, XDG_CONFIG_HOME: profile.configHome },
  });
  expect(await shell.waitFor('return window.__links.length && window.__links')).toEqual(['velmar://auth?code=from-desktop']);
});

it('opens the window when the registration cannot be written', async () => {
  const profile = newProfile();
  writeFileSync(join(profile.dataHome, 'applications'), 'not a folder');
  const shell = await started(profile);
  expect(await shell.invoke('plugin:app|name')).toEqual({ ok: 'Velmar' });
});
