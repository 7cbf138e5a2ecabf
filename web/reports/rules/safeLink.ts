// A link from the server opens only as an http(s) address; anything else (javascript:, data:, file:) is no link.
export function webAddress(text: string | undefined | null): string | null {
  if (!text) return null;
  try {
    const url = new URL(text);
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}
