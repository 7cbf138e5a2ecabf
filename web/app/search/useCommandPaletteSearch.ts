import { useCallback, useEffect, useRef, useState } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { searchEverything } from './searchEverything';
import type { SearchResult } from './searchResultTypes';

export const SEARCH_DEBOUNCE_MS = 200;

export interface PaletteSearch {
  text: string;
  setText: (text: string) => void;
  results: SearchResult[];
  busy: boolean;
}

// Debounced search; every search is numbered and only the newest one may change the list.
export function useCommandPaletteSearch(open: boolean): PaletteSearch {
  const { businessId, ready } = useBusinessReady();
  const [text, setTextState] = useState('');
  const [results, setResults] = useState<SearchResult[]>([]);
  const [busy, setBusy] = useState(false);
  const latestSearch = useRef(0);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const cancelPending = useCallback(() => {
    clearTimeout(timer.current);
    latestSearch.current += 1;
  }, []);

  useEffect(() => {
    if (!open) return;
    setTextState('');
    setResults([]);
    setBusy(false);
    return cancelPending;
  }, [open, cancelPending]);

  const setText = useCallback(
    (next: string) => {
      setTextState(next);
      if (!open || !ready) return;
      cancelPending();
      if (!next.trim()) {
        setResults([]);
        setBusy(false);
        return;
      }
      setBusy(true);
      const number = latestSearch.current;
      timer.current = setTimeout(() => {
        searchEverything(businessId, next)
          .then((found) => {
            if (number === latestSearch.current) setResults(found);
          })
          .catch(() => {})
          .finally(() => {
            if (number === latestSearch.current) setBusy(false);
          });
      }, SEARCH_DEBOUNCE_MS);
    },
    [open, ready, businessId, cancelPending],
  );

  return { text, setText, results, busy };
}
