// A search text of 8 to 13 digits that stays unchanged for 400 ms is taken as a scanned barcode.
import { useEffect } from 'react';
import { useLatest } from '@/app/ui/useLatest';

const BARCODE_TEXT = /^\d{8,13}$/;
export const SEARCH_BARCODE_DELAY_MS = 400;

export function useBarcodeInSearch(search: string, setSearch: (text: string) => void, onBarcode: (code: string) => void): void {
  // Only a change of the text restarts the timer; the latest handlers run when it fires.
  const latest = useLatest({ setSearch, onBarcode });
  useEffect(() => {
    const code = search.trim();
    if (!BARCODE_TEXT.test(code)) return undefined;
    const timer = setTimeout(() => {
      latest.current.setSearch('');
      latest.current.onBarcode(code);
    }, SEARCH_BARCODE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [search, latest]);
}
