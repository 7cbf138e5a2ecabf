// Dev server only: a page address such as "/pos" or "/stock" names a folder under web/ too, and Vite would answer it
// with that folder's module. A browser opening a page asks for HTML, so such a request gets the app's index.html and
// the router shows the page; module and file requests (no "text/html" in Accept, or a file extension) are untouched.
import type { Connect, Plugin } from 'vite';

function isPageRequest(req: Connect.IncomingMessage): boolean {
  if (req.method !== 'GET' && req.method !== 'HEAD') return false;
  if (!req.headers.accept?.includes('text/html')) return false;
  const path = (req.url ?? '/').split(/[?#]/)[0];
  if (path.startsWith('/@') || path.startsWith('/__')) return false;
  const lastSegment = path.slice(path.lastIndexOf('/') + 1);
  return !lastSegment.includes('.');
}

export function appPageFallbackPlugin(): Plugin {
  return {
    name: 'velmar-app-page-fallback',
    apply: 'serve',
    configureServer(server) {
      server.middlewares.use((req, _res, next) => {
        if (isPageRequest(req)) req.url = '/index.html';
        next();
      });
    },
  };
}
