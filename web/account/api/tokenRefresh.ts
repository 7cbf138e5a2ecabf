// One token refresh at a time. Requests that fail with 401 while a refresh runs wait here and are replayed
// with the new access token (or rejected with the refresh's error) when it ends. The start-up refresh brackets
// its own request with beginTokenRefresh/finishTokenRefresh so that such requests wait for it too.

interface WaitingRequest {
  replay: (accessToken: string) => Promise<unknown>;
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

let refreshRunning = false;
let waiting: WaitingRequest[] = [];

export function isTokenRefreshRunning(): boolean {
  return refreshRunning;
}

export function beginTokenRefresh(): void {
  refreshRunning = true;
}

// Replays every waiting request in queue order (without waiting for one another) when a token is given,
// else rejects each with the error; then empties the queue and clears the flag.
export function finishTokenRefresh(accessToken: string | null | undefined, error?: unknown): void {
  const queued = waiting;
  waiting = [];
  refreshRunning = false;
  for (const entry of queued) {
    if (accessToken) entry.replay(accessToken).then(entry.resolve, entry.reject);
    else entry.reject(error ?? new Error('Token refresh failed'));
  }
}

// Parks a request until the running refresh ends; resolves with the replay's answer.
export function waitForTokenRefresh<T>(replay: (accessToken: string) => Promise<T>): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    waiting.push({ replay, resolve: resolve as (value: unknown) => void, reject });
  });
}
