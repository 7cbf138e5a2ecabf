// A write started from a button that changes nothing on the page until it ends, unless it takes longer than a
// moment: in the shell a frame drawn while the write runs delays its answer, and a sale usually ends well within
// one. A second start while one runs is ignored; the busy state shows only after `BUSY_SHOWN_AFTER_MS`.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useLatest } from '@/app/ui/useLatest';

export const BUSY_SHOWN_AFTER_MS = 250;

export function useLateBusyRun<A extends unknown[], T>(
  work: (...args: A) => Promise<T>,
  handlers: { onSuccess: (result: T) => void; onError: (error: unknown) => void },
): { run: (...args: A) => void; busyShown: boolean } {
  const running = useRef(false);
  const mounted = useRef(true);
  const [busyShown, setBusyShown] = useState(false);
  const latest = useLatest({ work, ...handlers });
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );
  const run = useCallback(
    (...args: A) => {
      if (running.current) return;
      running.current = true;
      const shown = setTimeout(() => setBusyShown(true), BUSY_SHOWN_AFTER_MS);
      const { work: start, onSuccess, onError } = latest.current;
      void start(...args)
        .then(onSuccess, onError)
        .finally(() => {
          clearTimeout(shown);
          running.current = false;
          if (mounted.current) setBusyShown(false);
        });
    },
    [latest],
  );
  return { run, busyShown };
}
