import type { SortDirection } from '../rules/productListFilters';
import { usePersistentState } from './usePersistentState';

// The list's stored preferences, read once when the list is first shown; every change is stored at once.
export function useProductListPreferences() {
  const [quickFilter, setQuickFilter] = usePersistentState<string>('pl_quickFilter_v2', 'active');
  const [sortBy, setSortByStored] = usePersistentState<string>('pl_sortBy', 'name');
  const [sortDir, setSortDir] = usePersistentState<SortDirection>('pl_sortDir', 'asc');
  const [viewMode, setViewMode] = usePersistentState<string>('pl_viewMode', 'table');
  const [hiddenCols, setHiddenCols] = usePersistentState<string[]>('pl_hiddenCols', []);
  return {
    quickFilter,
    setQuickFilter,
    sortBy,
    // Another sort field starts ascending.
    setSortBy: (field: string) => {
      setSortByStored(field);
      setSortDir('asc');
    },
    sortDir,
    setSortDir,
    viewMode,
    setViewMode,
    hiddenCols,
    setHiddenCols,
  };
}

export type ProductListPreferences = ReturnType<typeof useProductListPreferences>;
