// After a 429 the online-first repositories work locally until the window closes.
export const DEFAULT_RATE_LIMIT_SECONDS = 30;

let rateLimitEnd = 0;

export function isRateLimited(): boolean {
  return Date.now() < rateLimitEnd;
}

// "retry-after" in seconds; 0, an empty header or a date give the default window.
export function startRateLimitWindow(retryAfter: unknown): number {
  const given = (typeof retryAfter === 'string' && retryAfter.trim() !== '') || typeof retryAfter === 'number';
  const seconds = given ? Number(retryAfter) : Number.NaN;
  const windowSeconds = Number.isFinite(seconds) && seconds > 0 ? seconds : DEFAULT_RATE_LIMIT_SECONDS;
  rateLimitEnd = Date.now() + windowSeconds * 1000;
  console.warn(`[api] rate limited — reading from local db for ${Math.round(windowSeconds)}s`);
  return windowSeconds;
}
