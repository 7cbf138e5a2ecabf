import type { QueryClient } from '@tanstack/react-query';

// The pulls' applying, the checksum reconciliation and the re-upload, loaded with the first session or the first
// manual sync: the first page of a device without a session carries none of it.
export const loadInitialSync = () => import('./initialSync');

// Pulls and applies page after page while pages come full.
export async function pullUntilExhausted(queryClient?: QueryClient): Promise<void> {
  return (await loadInitialSync()).pullUntilExhausted(queryClient);
}
