import type { QueryClient } from '@tanstack/react-query';
import { pullUntilExhausted, useSyncStore } from '@/account/sync';

// Push, then pull and apply page after page while pages come full; a failed page ends the loop.
export async function runManualSync(queryClient: QueryClient): Promise<void> {
  await useSyncStore.getState().runPush();
  await pullUntilExhausted(queryClient);
}
