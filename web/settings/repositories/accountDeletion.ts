// Deleting the account on the server, then bringing this installation back to its first start.
import { usersApi } from '@/account/api/endpoints';
import { useAuthStore } from '@/account/session/useAuthStore';
import { disconnectWebSocket, pendingOperationCount, resetOutboxForBusinessSwitch, runPush, useSyncStore } from '@/account/sync';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { wipeAllTables } from '@/db/clearing/wipeAllTables';

export const UNSENT_PUSH_LIMIT_MS = 5000;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Pushes what is waiting, for a few seconds at most; answers how many operations are still unsent.
export async function pushUnsentOperations(limitMs = UNSENT_PUSH_LIMIT_MS): Promise<number> {
  const deadline = Date.now() + limitMs;
  while (useSyncStore.getState().pendingCount > 0 && Date.now() < deadline) {
    const pushed = await Promise.race([runPush(), pause(Math.max(0, deadline - Date.now())).then(() => false)]);
    if (!pushed) await pause(Math.min(250, Math.max(0, deadline - Date.now())));
  }
  return pendingOperationCount();
}

// Each step runs even when one before it failed; the failures are reported together at the end.
async function allSteps(steps: Array<() => unknown>): Promise<void> {
  const failures: unknown[] = [];
  for (const step of steps) {
    try {
      await step();
    } catch (error) {
      failures.push(error);
    }
  }
  if (failures.length > 0) throw new LocalCleanupError(failures);
}

// The account is gone on the server; some of this device's own clean-up failed.
export class LocalCleanupError extends Error {
  constructor(readonly failures: unknown[]) {
    super(failures.map((f) => (f instanceof Error ? f.message : String(f))).join('; '));
    this.name = 'LocalCleanupError';
  }
}

// The channel and the retry stop and the outbox empties first, so nothing more reaches the server; then the
// session, then the business tables and the stored business.
export function forgetDeletedAccount(): Promise<void> {
  return allSteps([
    disconnectWebSocket,
    resetOutboxForBusinessSwitch,
    () => useAuthStore.getState().clearAuth(),
    wipeAllTables,
    () => useBusinessStore.getState().clearBusiness(),
  ]);
}

let running: Promise<void> | null = null;

// The server's refusal rejects with nothing done locally (`LocalCleanupError` means the account is gone). Sent
// once: a second call while one runs waits for the first.
export function deleteAccount(password: string): Promise<void> {
  running ??= (async () => {
    try {
      await usersApi.deleteMe(password || undefined);
      await forgetDeletedAccount();
    } finally {
      running = null;
    }
  })();
  return running;
}
