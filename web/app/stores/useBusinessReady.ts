import { useBusinessStore } from './useBusinessStore';
import { useDbReadyStore } from './useDbReadyStore';

// Screens enable their queries only while ready.
export function useBusinessReady(): { businessId: string; ready: boolean } {
  const businessId = useBusinessStore((s) => s.business?.id ?? '');
  const dbReady = useDbReadyStore((s) => s.dbReady);
  return { businessId, ready: businessId !== '' && dbReady };
}
