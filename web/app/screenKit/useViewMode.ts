import { useState } from 'react';

export type ViewMode = 'grid' | 'list';

function storedViewMode(key: string): ViewMode {
  const stored = localStorage.getItem(key);
  if (stored === 'grid' || stored === 'list') return stored;
  return window.matchMedia?.('(max-width: 640px)').matches ? 'grid' : 'list';
}

// A screen's grid or list choice, kept in local storage under its key; cards at first on a narrow window.
export function useViewMode(key: string): [ViewMode, (mode: ViewMode) => void] {
  const [mode, setMode] = useState<ViewMode>(() => storedViewMode(key));
  return [
    mode,
    (next: ViewMode) => {
      localStorage.setItem(key, next);
      setMode(next);
    },
  ];
}
