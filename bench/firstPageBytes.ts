// Script bytes the dashboard waits for: the production build in dist/ opened in Chromium on "/" by a device that
// holds a local business and no account session, at a later start (its database made by the first, which is
// printed beside), every script the page had fetched when the dashboard first painted (the entry, its preloads and every chunk loaded after them: the dashboard's screen, the database
// handle), each file compressed on its own as a server sends it. The database worker's scripts (the browser build
// only: the shell answers SQL itself) and what loads after the paint are printed apart. It fails if the map
// library's code or another language's dictionary came before the paint.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { LOCALE_CODES } from '@/i18n/locales';
import type { BrowserContext, Request } from 'playwright-core';
import { launchChromium, newDevice, serveBuild, storeBeforeStart } from '../tests/e2e/support/browser';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';

const dist = fileURLToPath(new URL('../dist', import.meta.url));
const ROUNDS = 3;
const GOAL_BYTES = 200_000;
// A class name only the map library's own code sets.
const MAP_LIBRARY_MARK = 'leaflet-zoom-animated';
const WORKER_SCRIPT = /^\/(sw\.js|assets\/[\w.-]*worker-[\w-]{8}\.js)$/i;
const LANGUAGE_CHUNK = new RegExp(`^/assets/(${LOCALE_CODES.filter((code) => code !== 'ru').join('|')})-[\\w-]{8}\\.js$`);

interface Paint {
  at: number;
  scripts: string[];
}

declare global {
  interface Window {
    dashboardPaint?: Paint;
  }
}

// Runs before the page's own script: once the dashboard's screen is in the document and its frame has been
// drawn, notes the time and the scripts the page has fetched by then.
function notePaint(): void {
  new MutationObserver((_, observer) => {
    if (!document.querySelector('[data-testid="dashboard-page"]')) return;
    observer.disconnect();
    requestAnimationFrame(() =>
      setTimeout(() => {
        const scripts = performance
          .getEntriesByType('resource')
          .map((entry) => new URL(entry.name).pathname)
          .filter((path) => path.endsWith('.js'));
        window.dashboardPaint = { at: performance.timeOrigin + performance.now(), scripts };
      }),
    );
  }).observe(document, { childList: true, subtree: true });
}

interface Load {
  page: string[];
  workers: string[];
  after: string[];
}

// One start of the page in the device: what it had fetched when the dashboard painted, and in the 3 s after.
async function startPage(context: BrowserContext, url: string): Promise<Load> {
  const requested: { path: string; at: number }[] = [];
  const note = (request: Request) => {
    if (request.resourceType() === 'script') requested.push({ path: new URL(request.url()).pathname, at: Date.now() });
  };
  context.on('request', note);
  try {
    const page = await context.newPage();
    await page.goto(url);
    const paint = (await (await page.waitForFunction(() => window.dashboardPaint, undefined, { timeout: 120_000 })).jsonValue()) as Paint;
    await page.waitForTimeout(3000);
    // The database is made and read before the page closes (the first start's migrations may outlast the 3 s).
    await page.getByTestId('stat-grid').waitFor({ timeout: 120_000 });
    await page.close();
    // A worker's own script is fetched by the page; what the worker imports, by the worker.
    const isWorker = (path: string) => WORKER_SCRIPT.test(path);
    const fetched = new Set(paint.scripts);
    const before = new Set([...fetched, ...requested.filter((r) => r.at <= paint.at).map((r) => r.path)]);
    return {
      page: [...fetched].filter((path) => !isWorker(path)),
      workers: [...before].filter((path) => isWorker(path) || !fetched.has(path)),
      after: [...new Set(requested.filter((r) => !before.has(r.path)).map((r) => r.path))],
    };
  } finally {
    context.off('request', note);
  }
}

// The first start of a fresh device (which makes its database) and a later one.
async function loadDashboard(): Promise<{ first: Load; later: Load }> {
  const server = await serveBuild();
  const browser = await launchChromium();
  try {
    const context = await newDevice(browser);
    const entries = { ...storedBusinessEntries(localBusiness('b1', 'Shop')), 'velmar-ui': JSON.stringify({ state: { locale: 'ru' }, version: 0 }) };
    await storeBeforeStart(context, entries, 'velmar-business');
    await context.addInitScript(notePaint);
    const first = await startPage(context, `${server.url}/`);
    const later = await startPage(context, `${server.url}/`);
    await context.close();
    return { first, later };
  } finally {
    await browser.close();
    await server.close();
  }
}

interface Bytes {
  files: number;
  raw: number;
  gzip: number;
  brotli: number;
}

const fileBytes = (path: string) => readFileSync(join(dist, path));

function bytesOf(paths: string[]): Bytes {
  const sum: Bytes = { files: paths.length, raw: 0, gzip: 0, brotli: 0 };
  for (const path of paths) {
    const body = fileBytes(path);
    sum.raw += body.length;
    sum.gzip += gzipSync(body, { level: 9 }).length;
    sum.brotli += brotliCompressSync(body).length;
  }
  return sum;
}

// The entry script and the preloads the page's head names.
function headScripts(): string[] {
  const html = readFileSync(join(dist, 'index.html'), 'utf8');
  return [...html.matchAll(/<(?:script[^>]*src|link[^>]*rel="modulepreload"[^>]*href)="([^"]+\.js)"/g)].map((m) => m[1]);
}

const kib = (n: number) => `${(n / 1024).toFixed(1)} KiB`.padStart(11);
const row = (name: string, b: Bytes) => `${name.padEnd(46)} ${String(b.files).padStart(5)} ${kib(b.raw)} ${kib(b.gzip)} ${kib(b.brotli)}`;
const chunkName = (path: string) => path.replace(/^\/assets\//, '').replace(/-[\w-]{8}\.js$/, '');

export async function run(): Promise<void> {
  const starts: { first: Load; later: Load }[] = [];
  for (let round = 0; round < ROUNDS; round += 1) starts.push(await loadDashboard());
  // The round that had fetched the most by the paint (rounds differ only by what was still in flight).
  const largest = (loads: Load[]) => loads.reduce((most, next) => (bytesOf(next.page).gzip > bytesOf(most.page).gzip ? next : most));
  const loads = starts.map((start) => start.later);
  const load = largest(loads);
  const first = largest(starts.map((start) => start.first));
  const head = headScripts();
  const later = load.page.filter((path) => !head.includes(path));
  const page = bytesOf(load.page);

  console.log(`Script before the dashboard paints at a later start (Chromium, production build, a local business, no session; ${ROUNDS} rounds, the largest):`);
  console.log(`${''.padEnd(46)} ${'files'.padStart(5)} ${'raw'.padStart(11)} ${'gzip'.padStart(11)} ${'brotli'.padStart(11)}  (each file on its own)`);
  console.log(row("the page's scripts when the dashboard painted", page));
  console.log(row('  of which the entry and its preloads', bytesOf(load.page.filter((path) => head.includes(path)))));
  console.log(row('  of which loaded after them', bytesOf(later)));
  console.log(`    ${later.map(chunkName).sort().join(', ')}`);
  console.log(row("workers' scripts started before the paint", bytesOf(load.workers)));
  console.log(`    ${load.workers.map(chunkName).sort().join(', ') || '(none)'} (the database worker runs in the browser build only)`);
  console.log(row('scripts fetched in the 3 s after the paint', bytesOf(load.after)));
  console.log(`    ${load.after.map(chunkName).sort().join(', ') || '(none)'}`);
  const firstOnly = first.page.filter((path) => !load.page.includes(path));
  console.log(row("the first start's page scripts (it makes the database)", bytesOf(first.page)));
  console.log(`    beyond a later start's: ${firstOnly.map(chunkName).sort().join(', ') || '(none)'}`);
  const rounds = loads.map((each) => `${(bytesOf(each.page).gzip / 1000).toFixed(1)}`).join(', ');
  console.log(`\nthe page's scripts, gzip: ${(page.gzip / 1000).toFixed(1)} KB (1 KB = 1000 bytes; rounds ${rounds} KB); goal ${GOAL_BYTES / 1000} KB: ${page.gzip <= GOAL_BYTES ? 'met' : 'not met'}`);

  const map = load.page.some((path) => fileBytes(path).includes(MAP_LIBRARY_MARK));
  const languages = load.page.filter((path) => LANGUAGE_CHUNK.test(path));
  console.log(`the map library before the paint: ${map ? 'yes (it must not be)' : 'no'}`);
  console.log(`another language's dictionary before the paint: ${languages.length ? `${languages.join(', ')} (it must not be)` : 'no'}`);
  if (map || languages.length) process.exitCode = 1;
}
