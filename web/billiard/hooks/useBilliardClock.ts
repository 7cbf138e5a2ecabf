// One clock for every timer of the screen: a single interval, read by the components that show time, so a
// tick re-renders the timers and nothing else.
import { useSyncExternalStore } from 'react';

const TICK_MS = 1000;
const listeners = new Set<() => void>();
let now = Date.now();
let timer: ReturnType<typeof setInterval> | undefined;

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  if (!timer) {
    now = Date.now();
    timer = setInterval(() => {
      now = Date.now();
      for (const notify of listeners) notify();
    }, TICK_MS);
  }
  return () => {
    listeners.delete(listener);
    if (listeners.size === 0 && timer) {
      clearInterval(timer);
      timer = undefined;
    }
  };
}

// The time of the last tick in milliseconds, rounded down to `stepMs`: a reader re-renders only when that
// rounded time changes.
export function useBilliardClock(stepMs = TICK_MS): number {
  const read = () => (stepMs > TICK_MS ? now - (now % stepMs) : now);
  return useSyncExternalStore(subscribe, read, read);
}
