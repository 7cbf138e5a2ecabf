import { openingOrder, type OpeningOrder, type SortDirection } from '../rules/productListFilters';
import { readStored, usePersistentState } from './usePersistentState';

// The stored order preferences and what the list shows without them.
const QUICK_FILTER = ['pl_quickFilter_v2', 'active'] as const;
const SORT_BY = ['pl_sortBy', 'name'] as const;
const SORT_DIR = ['pl_sortDir', 'asc'] as const;

// The order the list opens in by its stored preferences, when its first rows can be read ahead (`openingOrder`).
export function storedOpeningOrder(): OpeningOrder | null {
  return openingOrder(readStored<string>(...QUICK_FILTER), readStored<string>(...SORT_BY), readStored<SortDirection>(...SORT_DIR));
}

// The list's stored preferences, read once when the list is first shown; every change is stored at once.
export function useProductListPreferences() {
  const [quickFilter, setQuickFilter] = usePersistentState<string>(...QUICK_FILTER);
  const [sortBy, setSortByStored] = usePersistentState<string>(...SORT_BY);
  const [sortDir, setSortDir] = usePersistentState<SortDirection>(...SORT_DIR);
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
