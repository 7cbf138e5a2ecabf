import type { QueryClient } from '@tanstack/react-query';
import { PULL_PAGE_FULL, applySyncOperations, useSyncStore } from '@/account/sync';

// Push, then pull and apply page after page while pages come full; a failed page ends the loop.
export async function runManualSync(queryClient: QueryClient): Promise<void> {
  const { runPush, runPull } = useSyncStore.getState();
  await runPush();
  for (;;) {
    const operations = await runPull();
    if (operations.length > 0) {
      await applySyncOperations(operations);
      await queryClient.invalidateQueries();
    }
    if (operations.length < PULL_PAGE_FULL) return;
  }
}
