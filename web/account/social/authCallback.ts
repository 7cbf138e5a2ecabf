// Recognising sign-in callback links: the scheme link with host "auth", or a web link to "/auth" or "/app/auth".
function parse(link: string): URL | null {
  try {
    return new URL(link);
  } catch {
    return null;
  }
}

export function isAuthCallbackUrl(link: string): boolean {
  const url = parse(link);
  if (!url) return false;
  if (url.host === 'auth') return true;
  if (url.host === '' && url.pathname.replace(/^\/+/, '').split('/')[0] === 'auth') return true;
  const path = url.pathname.startsWith('/app/') || url.pathname === '/app' ? url.pathname.slice(4) : url.pathname;
  return path === '/auth';
}

export function parseAuthCallback(link: string): { code: string | null; error: string | null } {
  const url = parse(link);
  return { code: url?.searchParams.get('code') || null, error: url?.searchParams.get('error') || null };
}
