import { useEffect } from 'react';
import { useLatest } from '@/app/ui/useLatest';

// A keyboard-wedge scanner types faster than this between characters; slower typing is dropped.
export const SCANNER_RESET_MS = 400;
const MIN_CODE_LENGTH = 3;

function typedIntoField(event: KeyboardEvent): boolean {
  const target = event.target as Element | null;
  return target?.tagName === 'INPUT' || target?.tagName === 'TEXTAREA';
}

// Collects keys typed outside text fields and hands the code over on Enter.
export function useScannerInput(onScan: (code: string) => void): void {
  const latest = useLatest(onScan);

  useEffect(() => {
    let buffer = '';
    let timer: ReturnType<typeof setTimeout> | undefined;
    const reset = () => {
      buffer = '';
      clearTimeout(timer);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (typedIntoField(event)) return;
      if (event.key === 'Enter') {
        const code = buffer.trim();
        reset();
        if (code.length < MIN_CODE_LENGTH) return;
        // The scanner's Enter must not also press the focused button.
        event.preventDefault();
        latest.current(code);
        return;
      }
      if (event.key.length !== 1) return;
      buffer += event.key;
      clearTimeout(timer);
      timer = setTimeout(reset, SCANNER_RESET_MS);
    };
    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      reset();
    };
  }, [latest]);
}
