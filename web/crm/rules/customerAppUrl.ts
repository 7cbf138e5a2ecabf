// The customer web application lives under the sync server's origin; a base URL that is not an http(s)
// address gives the built-in one.
export function customerAppUrl(serverBaseUrl: string, builtIn: string): string {
  try {
    const url = new URL(serverBaseUrl);
    if (url.protocol === 'http:' || url.protocol === 'https:') return `${url.origin}/customer`;
  } catch {
    // not a URL at all
  }
  return builtIn;
}
