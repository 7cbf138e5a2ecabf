import { parseTypedNumber } from '@/i18n/typedNumber';
import { type Product } from '../types';
import { isLowOnStock, markupPercent } from './productFigures';

export const QUICK_FILTERS = ['all', 'active', 'archive', 'low_stock', 'no_category'] as const;
export type QuickFilter = (typeof QUICK_FILTERS)[number];

export const SORT_FIELDS = ['name', 'stock', 'price', 'margin', 'created'] as const;
export type SortField = (typeof SORT_FIELDS)[number];
export type SortDirection = 'asc' | 'desc';

export const HIDEABLE_COLUMNS = ['category', 'stock', 'price', 'status'] as const;
export type HideableColumn = (typeof HIDEABLE_COLUMNS)[number];

export interface PriceRange {
  from: string;
  to: string;
}

// A stored value that is not one of the five filters nothing.
function passesQuickFilter(product: Product, filter: string): boolean {
  switch (filter) {
    case 'active':
      return product.isActive;
    case 'archive':
      return !product.isActive;
    case 'low_stock':
      return isLowOnStock(product);
    case 'no_category':
      return product.categoryId === null;
    default:
      return true;
  }
}

const COMPARE: Record<Exclude<SortField, 'name'>, (a: Product, b: Product) => number> = {
  stock: (a, b) => (a.totalStock ?? 0) - (b.totalStock ?? 0),
  price: (a, b) => a.salePrice - b.salePrice,
  margin: (a, b) => markupPercent(a) - markupPercent(b),
  created: (a, b) => a.createdAt.localeCompare(b.createdAt),
};

function bound(text: string): number | null {
  const value = parseTypedNumber(text);
  return value !== null && Number.isFinite(value) ? value : null;
}

// `products` in name order, as the list is read: sorting by name keeps it (or reverses it), the other orders
// keep it among equals.
export function filterAndSortProducts(
  products: readonly Product[],
  quickFilter: string,
  price: PriceRange,
  sortBy: string,
  sortDir: SortDirection,
): Product[] {
  const from = bound(price.from);
  const to = bound(price.to);
  const kept = products.filter(
    (p) => passesQuickFilter(p, quickFilter) && (from === null || p.salePrice >= from) && (to === null || p.salePrice <= to),
  );
  const sign = sortDir === 'desc' ? -1 : 1;
  if (sortBy === 'name') return sign < 0 ? kept.reverse() : kept;
  const compare = (COMPARE as Partial<Record<string, (a: Product, b: Product) => number>>)[sortBy];
  if (!compare) return kept;
  return kept.sort((a, b) => sign * compare(a, b));
}

// The order of the list's opening rows when they can be read ahead of the whole list: sorted by name, filtered
// by nothing but the active flag (a stored filter that is not one of the five filters nothing).
export interface OpeningOrder {
  isActive?: boolean;
  descending: boolean;
}

export function openingOrder(quickFilter: string, sortBy: string, sortDir: SortDirection): OpeningOrder | null {
  if (sortBy !== 'name' || quickFilter === 'low_stock' || quickFilter === 'no_category') return null;
  const descending = sortDir === 'desc';
  if (quickFilter === 'active') return { isActive: true, descending };
  if (quickFilter === 'archive') return { isActive: false, descending };
  return { descending };
}

export function sameOpeningOrder(a: OpeningOrder | null, b: OpeningOrder | null): boolean {
  return a !== null && b !== null && a.isActive === b.isActive && a.descending === b.descending;
}
