// The browser build as an installable application: its page head, manifest, icons, shell worker, offline start
// and the static legal pages.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { BrowserContext, Page, Worker } from 'playwright-core';
import { newDevice, openBuildInChromium, storeBeforeStart, type BuildInChromium } from '../support/browser';
import { eventually } from '../support/eventually';
import { storedBusinessEntries, storedShop } from '../support/storedBusiness';

let app: BuildInChromium;
beforeAll(async () => {
  app = await openBuildInChromium();
});
afterAll(() => app?.close());

const shellEntries = ['/', '/index.html', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png'];

function pngSize(bytes: Buffer): [number, number] {
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Opens the page and waits until the shell worker controls it.
async function openControlled(context: BrowserContext, path = '/'): Promise<Page> {
  const page = await context.newPage();
  await page.goto(`${app.url}${path}`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 30_000 });
  return page;
}

const cachedPaths = (page: Page) =>
  page.evaluate(async () => {
    const cache = await caches.open('velmar-shell-v1');
    return (await cache.keys()).map((request) => new URL(request.url).pathname + new URL(request.url).search);
  });

// Asks the page's database worker directly, so the test reads and writes what the database holds.
function askDatabaseWorker(worker: Worker, kind: 'select' | 'execute', sql: string): Promise<unknown> {
  return worker.evaluate(
    ({ kind, sql }) =>
      new Promise((resolve) => {
        const scope = self as unknown as { postMessage(m: unknown): void; onmessage(e: { data: unknown }): void };
        const post = scope.postMessage.bind(scope);
        const id = -1;
        scope.postMessage = (message: unknown) => {
          const answer = message as { id?: number; result?: unknown };
          if (answer.id !== id) return post(message);
          scope.postMessage = post;
          resolve(answer);
        };
        scope.onmessage({ data: { id, kind, sql, values: [] } });
      }),
    { kind, sql },
  );
}

describe('page head and manifest', () => {
  it('serves the page head in order, with no analytics script in a build without a project key', async () => {
    const html = await (await fetch(`${app.url}/index.html`)).text();
    const head = html.slice(html.indexOf('<head>'), html.indexOf('</head>'));
    const tags = [...head.matchAll(/<(meta|link|title|script)\b([^>]*)>/g)].map(([, tag, attributes]) => {
      const attribute = (name: string) => attributes.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1];
      if (tag === 'meta' && attribute('http-equiv')) return `meta ${attribute('http-equiv')}`;
      if (tag === 'meta') return `meta ${attribute('charset') ?? `${attribute('name')}=${attribute('content')}`}`;
      if (tag === 'link') return `link ${attribute('rel')} ${attribute('href')?.replace(/-[\w-]{8}\./, '-<hash>.')}`;
      if (tag === 'script') return `script ${attribute('type')} ${attribute('src')?.replace(/-[\w-]{8}\./, '-<hash>.')}`;
      return 'title';
    });
    // The build preloads the module script's own chunks right after it; they belong to the interface's step.
    const modulePreloads = tags.filter((tag) => tag.startsWith('link modulepreload '));
    expect(modulePreloads.every((tag) => tag.includes('/assets/'))).toBe(true);
    tags.splice(0, tags.length, ...tags.filter((tag) => !modulePreloads.includes(tag)));
    expect(html.startsWith('<!doctype html>\n<html lang="en">')).toBe(true);
    expect(tags).toEqual([
      'meta UTF-8',
      'meta Content-Security-Policy',
      'link icon /favicon.png',
      'meta viewport=width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no, viewport-fit=cover',
      'title',
      'link manifest /manifest.webmanifest',
      'meta theme-color=#3b6ff0',
      'link apple-touch-icon /apple-touch-icon.png',
      'meta apple-mobile-web-app-capable=yes',
      'meta apple-mobile-web-app-title=Velmar',
      'meta velmar-page=application',
      'script module /assets/index-<hash>.js',
      'link stylesheet /assets/index-<hash>.css',
    ]);
    expect(head).toContain('<title>Velmar — Управление складом и торговлей</title>');
    expect(head.match(/<script type="module" crossorigin/g)).toHaveLength(1);
    expect(head).toMatch(/<link rel="stylesheet" crossorigin/);
    expect(html).not.toMatch(/amplitude|document\.write/);
    expect(html.slice(html.indexOf('<body>'))).toMatch(/^<body>\s*<div id="root"><\/div>\s*<\/body>/);
  });

  it('serves the manifest and the icons at their sizes', async () => {
    const manifest = await (await fetch(`${app.url}/manifest.webmanifest`)).json();
    expect(manifest).toEqual({
      name: 'Velmar — Управление складом и торговлей',
      short_name: 'Velmar',
      description: 'Модульная платформа управления складами. Работает офлайн.',
      start_url: '/',
      scope: '/',
      display: 'standalone',
      orientation: 'any',
      background_color: '#ffffff',
      theme_color: '#3b6ff0',
      icons: [
        { src: '/icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
        { src: '/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
        { src: '/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
      ],
    });
    const icons: Array<[string, [number, number]]> = [
      ['/favicon.png', [256, 256]],
      ['/apple-touch-icon.png', [180, 180]],
      ['/icon-192.png', [192, 192]],
      ['/icon-512.png', [512, 512]],
    ];
    for (const [path, size] of icons) {
      const bytes = Buffer.from(await (await fetch(`${app.url}${path}`)).arrayBuffer());
      expect([path, pngSize(bytes), bytes[24], bytes[25]]).toEqual([path, size, 8, 6]);
    }
  });
});

describe('shell worker', () => {
  it('caches the shell at install, drops caches of other names and never answers POSTs, 404s or signed requests', async () => {
    const context = await newDevice(app.browser);
    await context.addInitScript(() => {
      if (!navigator.serviceWorker.controller) void caches.open('velmar-shell-v0');
    });
    // The preview server answers every path; this one is made to fail as a missing file would.
    await context.route('**/assets/missing-file.js', (route) => route.fulfill({ status: 404, body: 'missing' }));
    const page = await openControlled(context);
    expect(await page.evaluate(() => caches.keys())).toEqual(['velmar-shell-v1']);
    expect(await cachedPaths(page)).toEqual(expect.arrayContaining(shellEntries));

    const outcome = await page.evaluate(async () => {
      const signed = await fetch('/favicon.png?signed', { headers: { Authorization: 'Bearer secret' } });
      const server = await fetch('/api/v1/sync/pull?since_version=0');
      const missing = await fetch('/assets/missing-file.js');
      const posted = await fetch('/icon-192.png', { method: 'POST' }).catch(() => null);
      await new Promise((resolve) => setTimeout(resolve, 300));
      return { signed: signed.status, server: server.status, missing: missing.status, posted: posted?.status ?? null };
    });
    expect(outcome).toMatchObject({ signed: 200, missing: 404 });
    const cached = await cachedPaths(page);
    expect(cached).not.toContain('/favicon.png?signed');
    expect(cached.filter((path) => path.startsWith('/api/'))).toEqual([]);
    expect(cached.filter((path) => path.includes('missing-file'))).toEqual([]);
    await context.close();
  });

  it('opens offline on "/", "/index.html" and an in-app route with the local database and its data', { timeout: 300_000 }, async () => {
    const context = await newDevice(app.browser);
    await storeBeforeStart(context, storedBusinessEntries(), 'velmar-business');
    const opened = new Promise<Worker>((resolve) => context.once('page', (page) => page.once('worker', resolve)));
    const page = await openControlled(context);
    await page.getByTestId('app-layout').waitFor();
    const online = await opened;
    await eventually(async () =>
      expect(await askDatabaseWorker(online, 'select', 'SELECT name FROM businesses')).toMatchObject({ result: { columns: ['name'], rows: [[storedShop.name]] } }),
    60_000);
    await askDatabaseWorker(
      online,
      'execute',
      `INSERT INTO categories (id, business_id, name, created_at, updated_at)
       VALUES ('c-offline', '${storedShop.id}', 'Written online', '2026-01-01T00:00:00.000Z', '2026-01-01T00:00:00.000Z')`,
    );
    // Scripts, styles and the database engine are cached as they are fetched.
    await page.waitForFunction(
      async () => {
        const keys = (await (await caches.open('velmar-shell-v1')).keys()).map((request) => request.url);
        return ['.js', '.css', '.wasm'].every((ending) => keys.some((url) => url.endsWith(ending)));
      },
      undefined,
      { timeout: 30_000 },
    );
    await page.close();

    await context.setOffline(true);
    // One tab, as a closed tab's worker may still hold the database file for a moment.
    const offline = await context.newPage();
    const logged: string[] = [];
    offline.on('console', (message) => logged.push(message.text()));
    for (const path of ['/', '/index.html', '/stock']) {
      const opened = new Promise<Worker>((resolve) => offline.once('worker', resolve));
      await offline.goto(`${app.url}${path}`);
      await offline.getByTestId('app-layout').waitFor();
      const worker = await opened;
      await eventually(async () =>
        expect(await askDatabaseWorker(worker, 'select', 'SELECT name FROM categories')).toEqual({
          kind: 'answer',
          id: -1,
          ok: true,
          result: { columns: ['name'], rows: [['Written online']] },
        }),
      60_000);
    }
    expect(logged.filter((text) => /Migration failed|memory/i.test(text))).toEqual([]);
    await context.close();
  });

  it('refreshes the cached page from a navigation answered online', async () => {
    const context = await newDevice(app.browser);
    const page = await openControlled(context);
    await page.evaluate(async () => {
      const cache = await caches.open('velmar-shell-v1');
      await cache.put('/index.html', new Response('<!doctype html><title>stale</title>', { headers: { 'Content-Type': 'text/html' } }));
    });
    await page.goto(`${app.url}/settings`);
    await page.waitForFunction(async () => {
      const cached = await (await caches.open('velmar-shell-v1')).match('/index.html');
      return cached !== undefined && (await cached.text()).includes('<div id="root">');
    });
    await page.goto(`${app.url}/privacy-policy.html`);
    const cached = await page.evaluate(async () => (await (await caches.open('velmar-shell-v1')).match('/index.html'))!.text());
    expect(cached).toContain('<div id="root">');
    await context.close();
  });

  it('keeps the application page offline after a static page was opened at an address without ".html"', async () => {
    const context = await newDevice(app.browser);
    await storeBeforeStart(context, storedBusinessEntries(), 'velmar-business');
    const privacyPage = await (await fetch(`${app.url}/privacy-policy.html`)).text();
    // As a host with clean addresses serves it.
    await context.route('**/privacy-policy', (route) => route.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body: privacyPage }));
    const page = await openControlled(context);
    await page.getByTestId('app-layout').waitFor();
    await page.goto(`${app.url}/privacy-policy`);
    await page.getByRole('heading', { level: 1 }).waitFor();
    await context.setOffline(true);
    for (const path of ['/', '/pos']) {
      await page.goto(`${app.url}${path}`);
      await page.getByTestId('app-layout').waitFor();
      expect(await page.title()).toBe('Velmar — Управление складом и торговлей');
    }
    await context.close();
  });
});

describe('privacy and terms pages', () => {
  it.each([
    ['/privacy-policy.html', 'Privacy Policy — Velmar', 'terms-of-service.html', 'Terms of Service — Velmar'],
    ['/terms-of-service.html', 'Terms of Service — Velmar', 'privacy-policy.html', 'Privacy Policy — Velmar'],
  ])('%s is served without script and links to the other page', async (path, title, otherLink, otherTitle) => {
    const html = await (await fetch(`${app.url}${path}`)).text();
    expect(html).not.toMatch(/<script|\son\w+=|https?:\/\//i);
    const context = await newDevice(app.browser);
    const page = await context.newPage();
    await page.goto(`${app.url}${path}`);
    expect(await page.title()).toBe(title);
    await page.locator(`footer a[href="${otherLink}"]`).click();
    await page.waitForURL(`**/${otherLink}`);
    expect(await page.title()).toBe(otherTitle);
    await context.close();
  });
});
