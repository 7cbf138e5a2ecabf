import { useEffect, useState } from 'react';

export type SupplyViewMode = 'grid' | 'list';

const STORAGE_KEY = 'velmar.supplier.viewMode';

// A stored choice, else grid on a narrow window and list on a wide one.
export function readSupplyViewMode(): SupplyViewMode {
  try {
    const stored = window.localStorage.getItem(STORAGE_KEY);
    if (stored === 'grid' || stored === 'list') return stored;
  } catch {
    // storage unavailable: fall back to the window's width
  }
  return window.matchMedia('(max-width: 640px)').matches ? 'grid' : 'list';
}

export function useSupplyViewMode(): [SupplyViewMode, (mode: SupplyViewMode) => void] {
  const [mode, setMode] = useState(readSupplyViewMode);
  useEffect(() => {
    try {
      window.localStorage.setItem(STORAGE_KEY, mode);
    } catch {
      // the choice lives in memory only
    }
  }, [mode]);
  return [mode, setMode];
}
