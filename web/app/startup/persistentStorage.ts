// A browser may evict an origin's storage when space runs low; once a business exists, the browser build asks it
// to keep the shop's data (once per page).
import { isDesktopApp } from '@/app/native/bridge';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import type { DbHandle } from '@/db/types';

export function keepStorageOnceABusinessExists(db: DbHandle): void {
  if (isDesktopApp() || !db.persistent || typeof navigator.storage?.persist !== 'function') return;
  const ask = () => void navigator.storage.persist().catch((error: unknown) => console.warn('Persistent storage was not granted:', error));
  if (useBusinessStore.getState().business) {
    ask();
    return;
  }
  const stop = useBusinessStore.subscribe((state) => {
    if (!state.business) return;
    stop();
    ask();
  });
}
