// The shell on the desktop: links to the running instance, the system handler for outside addresses,
// scheme registration, downloads and popups.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { spawn } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { newProfile, shellBinary, shellOrigin, shellPids, startRenderedShell, stopShell, type ShellDriver, type ShellSession } from '../support/shellDriver';

const profile = newProfile();
const openedLog = join(profile.root, 'opened.txt');
let driver: ShellDriver;
let shell: ShellSession;

// A stand-in system browser and mail client that writes down what it was asked to open.
function installRecordingHandler() {
  const script = join(profile.root, 'record-url.sh');
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedLog}'\n`);
  chmodSync(script, 0o755);
  const applications = join(profile.dataHome, 'applications');
  mkdirSync(applications, { recursive: true });
  const types = [
    'x-scheme-handler/http',
    'x-scheme-handler/https',
    'x-scheme-handler/mailto',
    'x-scheme-handler/tel',
    'inode/directory',
  ];
  writeFileSync(
    join(applications, 'recorder.desktop'),
    `[Desktop Entry]\nType=Application\nName=Recorder\nExec=${script} %u\nMimeType=${types.join(';')};\n`,
  );
  writeFileSync(
    join(profile.configHome, 'mimeapps.list'),
    `[Default Applications]\n${types.map((type) => `${type}=recorder.desktop`).join('\n')}\n`,
  );
}

const textOf = (path: string) => {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null;
  }
};

const opened = () => (existsSync(openedLog) ? readFileSync(openedLog, 'utf8').trim().split('\n') : []);

async function waitUntil(check: () => boolean, timeoutMs = 10_000) {
  const deadline = Date.now() + timeoutMs;
  while (!check()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

beforeAll(async () => {
  installRecordingHandler();
  ({ driver, shell } = await startRenderedShell(profile));
});

afterAll(() => stopShell(driver, shell));

describe('deep links', () => {
  it('registers the velmar scheme for the user at start', async () => {
    const mimeapps = join(profile.configHome, 'mimeapps.list');
    await waitUntil(() => textOf(mimeapps)?.includes('x-scheme-handler/velmar=') ?? false);
    const entry = readFileSync(join(profile.dataHome, 'applications', 'com.corvanlab.velmar.desktop'), 'utf8');
    expect(entry).toContain('MimeType=x-scheme-handler/velmar;');
    expect(entry).toContain(`Exec="${shellBinary()}" %u`);
    expect(readFileSync(join(profile.configHome, 'mimeapps.list'), 'utf8')).toContain(
      'x-scheme-handler/velmar=com.corvanlab.velmar.desktop',
    );
  });

  it('hands a later start’s link to the running window, and the later start ends', async () => {
    await shell.executeAsync(
      `const done = arguments[0];
       window.__links = [];
       window.__VELMAR__.listen('deep-link://new-url', (links) => window.__links.push(links)).then(() => done(true));`,
    );
    const running = shellPids();
    const later = spawn(shellBinary(), ['velmar://auth?code=xyz'], {
      env: { ...process.env, XDG_DATA_HOME: profile.dataHome, XDG_CONFIG_HOME: profile.configHome },
      stdio: 'ignore',
    });
    const code = await new Promise<number | null>((resolve) => later.once('exit', resolve));
    expect(code).toBe(0);
    expect(await shell.waitFor('return window.__links.length && window.__links')).toEqual([['velmar://auth?code=xyz']]);
    expect(await shell.invoke('plugin:deep-link|get_current')).toEqual({ ok: ['velmar://auth?code=xyz'] });
    expect(shellPids()).toEqual(running);
  });
});

describe('outside addresses', () => {
  it.each([
    ['a new-tab link', `<a id="go" href="https://example.com/new-tab" target="_blank">x</a>`, 'https://example.com/new-tab'],
    ['a same-window link', `<a id="go" href="https://example.com/same">x</a>`, 'https://example.com/same'],
    ['a mail link', `<a id="go" href="mailto:ann@example.com" target="_blank">x</a>`, 'mailto:ann@example.com'],
  ])('%s goes to the system handler and the window stays', async (_name, html, address) => {
    await shell.execute(
      `document.getElementById('go')?.remove();
       document.body.insertAdjacentHTML('beforeend', arguments[0]);
       document.getElementById('go').style.cssText =
         'position:fixed;top:0;left:0;z-index:2147483647;display:block;width:80px;height:30px;background:#fff';`,
      [html],
    );
    await shell.click(await shell.findElement('#go'));
    await waitUntil(() => opened().includes(address));
    expect((await shell.url()).startsWith(shellOrigin)).toBe(true);
  });

  it('hands link clicks to the opener by the click-script rules', async () => {
    const cases = [
      { name: 'new tab', target: '_blank', init: {}, opens: true },
      { name: 'ctrl', target: '', init: { ctrlKey: true }, opens: true },
      { name: 'shift', target: '', init: { shiftKey: true }, opens: true },
      { name: 'nested element', target: '_blank', init: {}, opens: true, nested: true },
      { name: 'plain', target: '', init: {}, opens: false },
      { name: 'alt', target: '_blank', init: { altKey: true }, opens: false },
      { name: 'meta', target: '_blank', init: { metaKey: true }, opens: false },
      { name: 'middle button', target: '_blank', init: { button: 1 }, opens: false },
      { name: 'cancelled by the page', target: '_blank', init: {}, opens: false, cancelled: true },
      { name: 'file address', target: '_blank', init: {}, opens: false, href: 'file:///etc/hostname' },
    ].map((c, i) => ({ ...c, href: c.href ?? `https://example.com/click-${i}` }));
    const prevented = await shell.execute<boolean[]>(
      `const cases = arguments[0];
       // Runs after the click script: keeps clicks it left alone from navigating the test page.
       const stop = (event) => event.preventDefault();
       return cases.map((c) => {
         const link = document.createElement('a');
         link.href = c.href;
         if (c.target) link.target = c.target;
         const inner = document.createElement('span');
         link.append(inner);
         if (c.cancelled) link.addEventListener('click', (event) => event.preventDefault());
         document.body.append(link);
         let seen = null;
         const record = (event) => { seen = event.defaultPrevented; stop(event); };
         window.addEventListener('click', record);
         (c.nested ? inner : link).dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, ...c.init }));
         window.removeEventListener('click', record);
         link.remove();
         return seen;
       });`,
      [cases],
    );
    expect(prevented).toEqual(cases.map((c) => c.opens || c.cancelled === true));
    const expected = cases.filter((c) => c.opens).map((c) => c.href);
    await waitUntil(() => expected.every((href) => opened().includes(href)));
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(opened().filter((url) => url.includes('/click-')).sort()).toEqual([...expected].sort());
  });

  it('sends window.open of an outside address to the system handler', async () => {
    await shell.execute(`window.open('https://example.com/popup', '_blank')`);
    await waitUntil(() => opened().includes('https://example.com/popup'));
    expect(await shell.windowHandles()).toHaveLength(1);
  });
});

describe('files', () => {
  it('reveals a file by opening its folder when no file manager answers', async () => {
    const folder = join(profile.root, 'exports');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, 'products.xlsx'), 'x');
    expect(await shell.invoke('plugin:opener|reveal_item_in_dir', { path: join(folder, 'products.xlsx') })).toEqual({ ok: null });
    await waitUntil(() => opened().some((item) => item === folder || item === `file://${folder}`));
    expect(await shell.invoke('plugin:opener|reveal_item_in_dir', { path: join(folder, 'missing.xlsx') })).toHaveProperty('error');
  });
});

describe('notifications', () => {
  it.skipIf(!process.env.DBUS_SESSION_BUS_ADDRESS)('go to the desktop notification service, quietly without one', async () => {
    const monitor = spawn('dbus-monitor', ['--session', "interface='org.freedesktop.Notifications',member='Notify'"]);
    let seen = '';
    monitor.stdout.on('data', (chunk) => (seen += chunk));
    try {
      await waitUntil(() => seen.includes('NameAcquired') || seen.length > 0, 5000).catch(() => {});
      expect(await shell.invoke('plugin:notification|notify', { options: { title: 'Склад', body: 'Мало товара' } })).toEqual({
        ok: null,
      });
      await waitUntil(() => seen.includes('Мало товара'));
      expect(seen).toContain('"Склад"');
    } finally {
      monitor.kill();
    }
  });
});

describe('downloads', () => {
  const download = (name: string, text: string) =>
    shell.execute(
      `const [name, text] = arguments;
       const a = document.createElement('a');
       a.href = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
       a.download = name;
       document.body.append(a);
       a.click();
       a.remove();`,
      [name, text],
    );

  it('saves into the Downloads folder under a cleaned name and never overwrites', async () => {
    await download('../report.csv', 'first');
    await waitUntil(() => textOf(join(profile.downloads, 'report.csv')) === 'first');
    await download('report.csv', 'second');
    await waitUntil(() => textOf(join(profile.downloads, 'report (1).csv')) === 'second');
    expect(textOf(join(profile.downloads, 'report.csv'))).toBe('first');
    // Two at once still get a file each.
    await download('both.csv', 'a');
    await download('both.csv', 'b');
    await waitUntil(() => [textOf(join(profile.downloads, 'both.csv')), textOf(join(profile.downloads, 'both (1).csv'))].sort().join() === 'a,b');
  });

  it('tells the page when the file cannot be saved', async () => {
    rmSync(profile.downloads, { recursive: true, force: true });
    writeFileSync(profile.downloads, 'not a folder');
    try {
      await shell.execute(
        `window.__failed = null; window.addEventListener('velmar:download_failed', (e) => (window.__failed = e.detail));`,
      );
      await download('backup.json', '{}');
      expect(await shell.waitFor('return window.__failed')).toMatchObject({ fileName: 'backup.json' });
    } finally {
      rmSync(profile.downloads, { force: true });
      mkdirSync(profile.downloads);
    }
    expect(readdirSync(profile.downloads)).toEqual([]);
  });
});

describe('popups', () => {
  it('opens window.open as a real window of the requested size that can close itself', async () => {
    const main = await shell.windowHandle();
    await shell.execute(
      `window.__popup = window.open('', 'receipt', 'width=420,height=500');
       window.__popup.document.write('<p id="receipt">Чек №1</p>');`,
    );
    let handles: string[] = [];
    for (const deadline = Date.now() + 10_000; handles.length !== 2 && Date.now() < deadline; ) {
      handles = await shell.windowHandles();
    }
    expect(handles).toHaveLength(2);
    const popup = handles.find((handle) => handle !== main)!;
    await shell.switchToWindow(popup);
    expect(await shell.windowRect()).toMatchObject({ width: 420, height: 500 });
    await shell.switchToWindow(main);
    await shell.execute(`window.__popup.close()`);
    for (const deadline = Date.now() + 10_000; handles.length !== 1 && Date.now() < deadline; ) {
      handles = await shell.windowHandles();
    }
    expect(handles).toEqual([main]);
  });
});
