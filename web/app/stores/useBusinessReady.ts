import { useBusinessStore } from './useBusinessStore';
import { useDbReadyStore } from './useDbReadyStore';

// Screens enable their queries only while ready.
export function useBusinessReady(): { businessId: string; ready: boolean } {
  const businessId = useBusinessStore((s) => s.business?.id ?? '');
  const dbReady = useDbReadyStore((s) => s.dbReady);
  return { businessId, ready: businessId !== '' && dbReady };
}

// Notices and badges (the bell, the menu's counts) read once the start-up has settled: a screen opened at once
// reads and draws first.
export function useNoticesReady(): { businessId: string; ready: boolean } {
  const { businessId, ready } = useBusinessReady();
  const settled = useDbReadyStore((s) => s.settled);
  return { businessId, ready: ready && settled };
}
