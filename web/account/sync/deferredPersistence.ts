import type { PersistStorage, StorageValue } from 'zustand/middleware';

// Writes at most once per task, and waits longer between writes the longer the last one took (up to one
// second), so a large outbox queued one operation per task is not serialised whole for every operation.
// A page that is hidden or closing writes at once.
const WRITE_SPACING_FACTOR = 10;
const MAX_WRITE_DELAY_MS = 1000;

export function deferredPersistence<S>(inner: PersistStorage<S>): PersistStorage<S> & { flush: () => void } {
  let pending: { name: string; value: StorageValue<S> } | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let lastWriteMs = 0;

  const flush = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (!pending) return;
    const { name, value } = pending;
    pending = null;
    const start = performance.now();
    void inner.setItem(name, value);
    lastWriteMs = performance.now() - start;
  };

  if (typeof window !== 'undefined' && typeof window.addEventListener === 'function') {
    window.addEventListener('pagehide', flush);
    window.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') flush();
    });
  }

  return {
    getItem: (name) => inner.getItem(name),
    setItem(name, value) {
      pending = { name, value };
      if (timer !== null) return;
      timer = setTimeout(flush, Math.min(MAX_WRITE_DELAY_MS, lastWriteMs * WRITE_SPACING_FACTOR));
    },
    removeItem(name) {
      pending = null;
      return inner.removeItem(name);
    },
    flush,
  };
}
