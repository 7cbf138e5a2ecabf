// Addresses the cargo screens open or load: only http(s) ones are used.

export function httpAddress(text: string | undefined | null): URL | null {
  if (!text) return null;
  try {
    const url = new URL(text);
    return url.protocol === 'http:' || url.protocol === 'https:' ? url : null;
  } catch {
    return null;
  }
}

const PLACEHOLDERS = ['{z}', '{x}', '{y}'];

// An http(s) tile address with {z}, {x} and {y} (and optionally {s}, {r}).
export function isTileTemplate(text: string | undefined | null): text is string {
  if (!text || !PLACEHOLDERS.every((placeholder) => text.includes(placeholder))) return false;
  const sample = text.replaceAll('{s}', 'a').replaceAll('{z}', '1').replaceAll('{x}', '1').replaceAll('{y}', '1').replaceAll('{r}', '');
  return !/[{}]/.test(sample) && httpAddress(sample) !== null;
}

// The origin of the server address followed by "/driver"; the fallback when it is no http(s) address.
export function driverAppAddress(serverUrl: string, fallback: string): string {
  const server = httpAddress(serverUrl);
  return server ? `${server.origin}/driver` : fallback;
}

// The point on the external map site, with "q" holding "<lat>,<lng>"; null when the site is no http(s) address.
export function externalMapLink(site: string, lat: number, lng: number): string | null {
  const url = httpAddress(site);
  if (!url) return null;
  url.searchParams.set('q', `${lat},${lng}`);
  return url.toString();
}
