// The real shell under Xvfb: the embedded page, the invoke bridge, permissions, core commands and events.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { pageRendered, shellOrigin, startRenderedShell, stopShell, type ShellDriver, type ShellSession } from '../support/shellDriver';

let driver: ShellDriver;
let shell: ShellSession;

beforeAll(async () => {
  ({ driver, shell } = await startRenderedShell());
});

afterAll(() => stopShell(driver, shell));

describe('embedded page', () => {
  it('loads from the embedded assets in a secure context', async () => {
    expect((await shell.url()).startsWith(`${shellOrigin}/`)).toBe(true);
    const page = await shell.execute<Record<string, unknown>>(`return {
      secure: window.isSecureContext,
      uuid: typeof crypto.randomUUID,
      desktop: typeof window.__VELMAR__?.invoke,
      scripts: document.querySelectorAll('script[src^="/assets/"]').length,
    }`);
    expect(page).toEqual({ secure: true, uuid: 'function', desktop: 'function', scripts: 1 });
  });

  it('answers an in-app route and a missing asset with the page', async () => {
    const answers = await shell.executeAsync<string[]>(
      `const done = arguments[0];
       Promise.all(['/settings', '/assets/missing.js'].map((path) => fetch(path).then((r) => r.text())))
         .then(done, (e) => done([String(e)]));`,
    );
    for (const body of answers) expect(body).toContain('<div id="root">');
    await shell.navigate(`${shellOrigin}/settings`);
    await shell.waitFor(pageRendered);
    expect((await shell.url()).startsWith(`${shellOrigin}/`)).toBe(true);
  });
});

describe('static pages in the shell', () => {
  it.each([
    ['/privacy-policy.html', 'Privacy Policy — Velmar', 'terms-of-service.html'],
    ['/terms-of-service.html', 'Terms of Service — Velmar', 'privacy-policy.html'],
  ])('serves %s without script, linking to the other page', async (path, title, otherLink) => {
    const page = await shell.executeAsync<{ status: number; html: string }>(
      `const [path, done] = arguments;
       fetch(path).then(async (r) => done({ status: r.status, html: await r.text() }), (e) => done({ status: 0, html: String(e) }));`,
      [path],
    );
    expect(page.status).toBe(200);
    expect(page.html).toContain(`<title>${title}</title>`);
    expect(page.html).toContain(`href="${otherLink}"`);
    expect(page.html).not.toMatch(/<script|\son\w+=/i);
  });

  it('does not register the shell worker', async () => {
    const registrations = await shell.executeAsync<number>(
      `const done = arguments[0];
       if (!navigator.serviceWorker) done(0);
       else navigator.serviceWorker.getRegistrations().then((list) => done(list.length), () => done(0));`,
    );
    expect(registrations).toBe(0);
  });
});

describe('content security policy', () => {
  it('comes with the page and lets the page read its own assets', async () => {
    const served = await shell.executeAsync<unknown[]>(
      `const done = arguments[0];
       Promise.all([fetch('/').then((r) => r.headers.get('content-security-policy')),
                    fetch('/assets/NotoSans-Regular.ttf').then(async (r) => (await r.arrayBuffer()).byteLength)])
         .then(done, (e) => done([String(e)]));`,
    );
    expect(served[0]).toContain("script-src 'self' 'wasm-unsafe-eval'");
    expect(served[1]).toBeGreaterThan(100_000);
  });

  it('refuses inline scripts and scripts from another origin', async () => {
    const server = createServer((_request, response) => {
      response.setHeader('content-type', 'text/javascript');
      response.end('window.__outsideScriptRan = true;');
    });
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}/script.js`;
      const ran = await shell.executeAsync<unknown>(
        `const [url, done] = arguments;
         const inline = document.createElement('script');
         inline.textContent = 'window.__inlineScriptRan = true;';
         document.head.append(inline);
         const remote = document.createElement('script');
         remote.src = url;
         remote.onload = () => finish('loaded');
         remote.onerror = () => finish('refused');
         const finish = (loaded) => done({ inline: window.__inlineScriptRan ?? false, remote: window.__outsideScriptRan ?? false, loaded });
         document.head.append(remote);`,
        [url],
      );
      expect(ran).toEqual({ inline: false, remote: false, loaded: 'refused' });
    } finally {
      server.close();
    }
  });
});

describe('web platform in the shell', () => {
  it('reaches a loopback server across origins with CORS', async () => {
    const server = createServer((request, response) => {
      response.setHeader('access-control-allow-origin', request.headers.origin ?? '*');
      response.setHeader('access-control-allow-headers', 'content-type');
      response.end(request.method === 'OPTIONS' ? '' : JSON.stringify({ origin: request.headers.origin }));
    });
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}/api/v1/ping`;
      const answer = await shell.executeAsync<unknown>(
        `const [url, done] = arguments;
         fetch(url, { method: 'POST', headers: { 'content-type': 'application/json' }, body: '{}' })
           .then((r) => r.json()).then(done, (e) => done(String(e)));`,
        [url],
      );
      expect(answer).toEqual({ origin: shellOrigin });
    } finally {
      server.close();
    }
  });
});

describe('invoke bridge', () => {
  it.each([
    ['plugin:app|version', {}, { ok: '1.0.10' }],
    ['plugin:app|name', {}, { ok: 'Velmar' }],
    ['plugin:deep-link|get_current', {}, { ok: null }],
    ['plugin:notification|is_permission_granted', {}, { ok: true }],
  ])('%s answers', async (command, args, outcome) => {
    expect(await shell.invoke(command, args)).toEqual(outcome);
  });

  it('runs the own command greet', async () => {
    const outcome = await shell.invoke('greet', { name: 'Ann' });
    expect(outcome).toHaveProperty('ok');
    expect(String((outcome as { ok: string }).ok)).toMatch(/^Hello, Ann!/);
    expect(await shell.invoke('greet', {})).toHaveProperty('error', expect.stringContaining('name'));
  });

  it.each([
    ['plugin:window|close', 'not allowed'],
    ['plugin:window|set_size', 'not allowed'],
    ['plugin:fs|read_file', 'not allowed'],
    ['plugin:updater|check', 'updater'],
    ['greeT', 'not found'],
  ])('%s fails with a text', async (command, text) => {
    const outcome = await shell.invoke(command);
    expect(outcome).toHaveProperty('error', expect.stringContaining(text));
  });

  it('refuses open_url outside its scope', async () => {
    expect(await shell.invoke('plugin:opener|open_url', { url: 'file:///etc/passwd' })).toHaveProperty('error');
  });

  it('delivers events the page emits to its listeners until it unlistens', async () => {
    const heard = await shell.executeAsync<unknown[]>(
      `const done = arguments[0];
       const bridge = window.__VELMAR__;
       const heard = [];
       bridge.listen('velmar:test', (payload) => heard.push(payload)).then(async (id) => {
         await bridge.invoke('plugin:event|emit', { event: 'velmar:test', payload: { n: 1 } });
         await bridge.invoke('plugin:event|emit_to', { target: 'main', event: 'velmar:test', payload: 'two' });
         for (let i = 0; i < 100 && heard.length < 2; i += 1) await new Promise((r) => setTimeout(r, 50));
         await bridge.unlisten('velmar:test', id);
         await bridge.invoke('plugin:event|emit', { event: 'velmar:test', payload: 3 });
         await new Promise((r) => setTimeout(r, 200));
         done(heard);
       }, (e) => done([String(e)]));`,
    );
    expect(heard).toEqual([{ n: 1 }, 'two']);
  });

  it('answers many calls in order without mixing them up', async () => {
    const answers = await shell.executeAsync<string[]>(
      `const done = arguments[0];
       Promise.all(Array.from({ length: 200 }, (_, i) => window.__VELMAR__.invoke('greet', { name: 'n' + i })))
         .then((all) => done(all.map((text) => text.split('!')[0])), (e) => done([String(e)]));`,
    );
    expect(answers).toEqual(Array.from({ length: 200 }, (_, i) => `Hello, n${i}`));
  });

  it('refuses messages from frames that do not carry the bridge script', async () => {
    const answer = await shell.executeAsync<string[]>(
      `const done = arguments[0];
       const frame = document.createElement('iframe');
       frame.srcdoc = '<p>frame</p>';
       frame.onload = () => {
         const channel = frame.contentWindow.webkit?.messageHandlers?.velmar;
         if (!channel) return done([typeof frame.contentWindow.__VELMAR__, 'no channel']);
         channel.postMessage(JSON.stringify(['guessed', 'greet', { name: 'x' }])).then(
           (text) => done([typeof frame.contentWindow.__VELMAR__, text]),
           (error) => done([typeof frame.contentWindow.__VELMAR__, 'rejected ' + error]));
       };
       document.body.append(frame);`,
    );
    expect(answer).toEqual(['undefined', JSON.stringify({ error: 'malformed invoke' })]);
  });

  it('keeps a text cut inside an emoji, with the replacement character, as the browser build does', async () => {
    const answer = await shell.executeAsync<string>(
      `const done = arguments[0];
       window.__VELMAR__.invoke('greet', { name: 'Caf' + String.fromCharCode(0xd83d) }).then(done, (e) => done('rejected ' + e));`,
    );
    expect(answer).toMatch(/^Hello, Caf\uFFFD!/);
  });

  it('refuses a message above the size limit without reading it', async () => {
    const answer = await shell.executeAsync<string>(
      `const done = arguments[0];
       window.__VELMAR__.invoke('greet', { name: 'x'.repeat(33 * 1024 * 1024) }).then(() => done('answered'), (e) => done(String(e)));`,
    );
    expect(answer).toBe('invoke refused: the message is larger than 32 MiB');
  });

  it('answers the page’s notification permission request through the plugin', async () => {
    const answer = await shell.executeAsync<unknown[]>(
      `const done = arguments[0];
       let heard = null;
       Notification.requestPermission((state) => (heard = state)).then((state) => done([state, heard, Notification.permission]));`,
    );
    expect(answer).toEqual(['granted', 'granted', 'granted']);
  });

  it('keeps the page from replacing the bridge or the notification permission', async () => {
    const state = await shell.execute<unknown[]>(`
      try { window.__VELMAR__ = null; } catch {}
      try { Notification.permission = 'denied'; } catch {}
      new Notification('Stock', { body: 'low' });
      return [typeof window.__VELMAR__.invoke, Notification.permission];`);
    expect(state).toEqual(['function', 'granted']);
  });

  it('keeps the web extension’s send function from page code and answers again after a reload', async () => {
    expect(await shell.execute<string>('return typeof window.__velmarSend')).toBe('undefined');
    await shell.execute('location.reload()');
    await shell.waitFor(pageRendered);
    const answers = await shell.executeAsync<string[]>(
      `const done = arguments[0];
       Promise.all(Array.from({ length: 50 }, (_, i) => window.__VELMAR__.invoke('greet', { name: 'r' + i })))
         .then((all) => done(all.map((text) => text.split('!')[0])), (e) => done([String(e)]));`,
    );
    expect(answers).toEqual(Array.from({ length: 50 }, (_, i) => `Hello, r${i}`));
  });
});

describe('child windows', () => {
  const waitForHandles = async (count: number) => {
    let handles: string[] = [];
    for (const deadline = Date.now() + 10_000; handles.length !== count && Date.now() < deadline; ) {
      handles = await shell.windowHandles();
    }
    expect(handles).toHaveLength(count);
    return handles;
  };

  it('a window opened on an address runs under its own label, is granted nothing and can close itself', async () => {
    const main = await shell.windowHandle();
    expect(await shell.execute(`return window.open('/about', '_blank', 'width=420,height=500')`)).toBeNull();
    const child = (await waitForHandles(2)).find((handle) => handle !== main)!;
    await shell.switchToWindow(child);
    try {
      await shell.waitFor('return typeof window.__VELMAR__?.invoke === "function"');
      for (const command of ['plugin:app|version', 'plugin:sql|load', 'plugin:event|listen', 'greet']) {
        const outcome = await shell.invoke(command, { db: 'sqlite:velmar.db', event: 'x', handler: 1, name: 'x' });
        expect(outcome).toHaveProperty('error', expect.stringMatching(new RegExp(`^${command.replace('|', '\\|')} not allowed on window "child-\\d+"$`)));
      }
      await shell.execute('setTimeout(() => window.close(), 50)');
    } finally {
      await shell.switchToWindow(main);
    }
    expect(await waitForHandles(1)).toEqual([main]);
    expect(await shell.invoke('plugin:app|version')).toEqual({ ok: '1.0.10' });
  });

  it('an empty window opened without an opener is granted nothing', async () => {
    const main = await shell.windowHandle();
    expect(await shell.execute(`return window.open('', '_blank', 'noopener,width=420,height=500')`)).toBeNull();
    const child = (await waitForHandles(2)).find((handle) => handle !== main)!;
    await shell.switchToWindow(child);
    try {
      const bridge = await shell.execute<string>('return typeof window.__VELMAR__');
      if (bridge !== 'undefined') {
        for (const command of ['plugin:app|version', 'plugin:sql|load', 'get_platform_device_id', 'greet']) {
          const outcome = await shell.invoke(command, { db: 'sqlite:velmar.db', name: 'x' });
          expect(outcome).toHaveProperty('error', expect.stringMatching(/ not allowed on window "child-\d+"$/));
        }
      }
      await shell.execute('setTimeout(() => window.close(), 50)');
    } finally {
      await shell.switchToWindow(main);
    }
    expect(await waitForHandles(1)).toEqual([main]);
  });

  it('an empty window the page writes into gets no bridge of its own', async () => {
    const bridge = await shell.execute<string>(
      `const receipt = window.open('', 'receipt', 'width=420,height=500');
       receipt.document.write('<p>Чек №1</p>');
       const kind = typeof receipt.__VELMAR__;
       receipt.close();
       return kind;`,
    );
    expect(bridge).toBe('undefined');
  });
});
