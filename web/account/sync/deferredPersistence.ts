import type { PersistStorage, StorageValue } from 'zustand/middleware';

// Writes the newest value once at the end of the task instead of on every change, so queueing many
// operations does not serialise the whole outbox per operation. A page that is being hidden writes at once.
export function deferredPersistence<S>(inner: PersistStorage<S>): PersistStorage<S> & { flush: () => void } {
  let pending: { name: string; value: StorageValue<S> } | null = null;
  let scheduled = false;

  const flush = () => {
    scheduled = false;
    if (!pending) return;
    const { name, value } = pending;
    pending = null;
    void inner.setItem(name, value);
  };

  if (typeof window !== 'undefined') window.addEventListener('pagehide', flush);

  return {
    getItem: (name) => inner.getItem(name),
    setItem(name, value) {
      pending = { name, value };
      if (scheduled) return;
      scheduled = true;
      setTimeout(flush, 0);
    },
    removeItem(name) {
      pending = null;
      return inner.removeItem(name);
    },
    flush,
  };
}
