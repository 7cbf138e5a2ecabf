// Shell worker of the browser build: keeps the application shell so the installed application opens offline.
const SHELL_CACHE = 'velmar-shell-v1';
const SHELL_ENTRIES = ['/', '/index.html', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png'];
// Every file of the build, written by the build; absent from the development server.
const BUILD_FILES = '/shell-files.json';
// The sync server's REST paths when it shares this origin; never cached or answered from the cache.
const SERVER_PATH = /^\/api(\/|$)/;

// The page's scripts were fetched before this worker existed, so the build's files are fetched again here.
async function cacheBuildFiles(cache) {
  let files;
  try {
    const answer = await fetch(BUILD_FILES, { cache: 'no-store' });
    files = answer.ok ? await answer.json() : [];
  } catch {
    return;
  }
  if (Array.isArray(files)) await cache.addAll(files.filter((file) => typeof file === 'string' && file.startsWith('/')));
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(SHELL_CACHE)
      .then((cache) => cache.addAll(SHELL_ENTRIES).then(() => cacheBuildFiles(cache)))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== SHELL_CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

function isHandled(request) {
  if (request.method !== 'GET') return false;
  if (request.headers.has('Authorization')) return false;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return false;
  return !SERVER_PATH.test(url.pathname);
}

// Only a document carrying the application page's own mark is the application page: a host that serves the
// static pages at addresses without ".html" (or anything else) answers navigations with other documents.
const APPLICATION_PAGE_MARK = '<meta name="velmar-page" content="application"';

async function isApplicationPage(answer) {
  if (answer.status !== 200 || !(answer.headers.get('Content-Type') ?? '').startsWith('text/html')) return false;
  return (await answer.clone().text()).includes(APPLICATION_PAGE_MARK);
}

// Network first; the cached page when offline. The application's page answered 200 refreshes the cached
// one, so an update is never stuck behind an old page.
async function answerNavigation(request) {
  const cache = await caches.open(SHELL_CACHE);
  try {
    const answer = await fetch(request);
    if (await isApplicationPage(answer)) await cache.put('/index.html', answer.clone());
    return answer;
  } catch (error) {
    const cached = (await cache.match('/index.html')) ?? (await cache.match('/'));
    if (cached) return cached;
    throw error;
  }
}

// Cache first, refreshed from the network in the background; a 200 answer replaces the stored copy.
async function answerFile(request) {
  const cache = await caches.open(SHELL_CACHE);
  const network = fetch(request).then((answer) => {
    if (answer.status === 200) cache.put(request, answer.clone()).catch(() => undefined);
    return answer;
  });
  // The build's files are stored without the Origin header that module scripts send, so Vary is ignored.
  const cached = await cache.match(request, { ignoreVary: true });
  if (cached) {
    network.catch(() => undefined);
    return cached;
  }
  return network;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (!isHandled(request)) return;
  event.respondWith(request.mode === 'navigate' ? answerNavigation(request) : answerFile(request));
});
