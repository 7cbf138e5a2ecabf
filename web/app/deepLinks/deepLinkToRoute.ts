import { ROUTE_PERMISSIONS } from '@/app/routing/permissions';
import { getProductWebHost } from '@/account/api/productWebHost';

const SCHEME = 'velmar:';
const KNOWN_FIRST_SEGMENTS = new Set(Object.keys(ROUTE_PERMISSIONS).map((path) => path.split('/')[1]));

// "/app" counts only as a whole first segment: "/app/crm" is "/crm", "/application" stays.
function withoutAppSegment(path: string): string {
  return path === '/app' || path.startsWith('/app/') ? path.slice(4) : path;
}

function normalisePath(path: string): string {
  const collapsed = `/${path}`.replace(/\/{2,}/g, '/');
  return collapsed.length > 1 ? collapsed.replace(/\/+$/, '') : collapsed;
}

// Sign-in callbacks are left to the sign-in link handling.
function isSignInCallback(url: URL, path: string): boolean {
  return path.split('/')[1] === 'auth' || withoutAppSegment(url.pathname) === '/auth';
}

// The in-app path a link opens, or null for sign-in callbacks, foreign targets and unknown screens.
export function deepLinkToRoute(link: string, webHost: string = getProductWebHost()): string | null {
  let url: URL;
  try {
    url = new URL(link.trim());
  } catch {
    return null;
  }
  let path: string;
  if (url.protocol === SCHEME) {
    path = normalisePath(`${url.host}/${url.pathname}`);
  } else if ((url.protocol === 'https:' || url.protocol === 'http:') && url.hostname === webHost) {
    path = normalisePath(withoutAppSegment(normalisePath(url.pathname)));
  } else {
    return null;
  }
  if (isSignInCallback(url, path)) return null;
  return KNOWN_FIRST_SEGMENTS.has(path.split('/')[1]) ? path : null;
}

// The first link of a delivery that maps to a screen.
export function firstDeepLinkRoute(links: unknown): string | null {
  const list = Array.isArray(links) ? links : typeof links === 'string' ? [links] : [];
  for (const link of list) {
    if (typeof link !== 'string') continue;
    const route = deepLinkToRoute(link);
    if (route) return route;
  }
  return null;
}
