import { useEffect, useState } from 'react';

export type FinanceViewMode = 'list' | 'grid';

const VIEW_MODE_KEY = 'velmar.finance.viewMode';

function initialViewMode(): FinanceViewMode {
  const stored = localStorage.getItem(VIEW_MODE_KEY);
  if (stored === 'list' || stored === 'grid') return stored;
  return window.matchMedia?.('(max-width: 640px)').matches ? 'grid' : 'list';
}

// Kept in local storage, written back at mount and on every change.
export function useFinanceViewMode(): [FinanceViewMode, (mode: FinanceViewMode) => void] {
  const [mode, setMode] = useState<FinanceViewMode>(initialViewMode);
  useEffect(() => {
    localStorage.setItem(VIEW_MODE_KEY, mode);
  }, [mode]);
  return [mode, setMode];
}
