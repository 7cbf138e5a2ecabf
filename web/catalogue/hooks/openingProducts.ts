import type { QueryClient } from '@tanstack/react-query';
import { catalogueKeys } from './catalogueKeys';
import { storedOpeningOrder } from './useProductListPreferences';
import { listFirstProductsByName } from '../repositories/productRepository';
import type { OpeningOrder } from '../rules/productListFilters';

// Enough rows to fill a screen while the whole list is read.
export const OPENING_ROWS = 50;

// The list's first rows in the order it opens in, read ahead of the whole list.
export function openingProductsQuery(businessId: string, opening: OpeningOrder) {
  return {
    queryKey: catalogueKeys.openingProducts(businessId, opening.isActive, opening.descending),
    queryFn: () => listFirstProductsByName(businessId, { ...opening, limit: OPENING_ROWS }),
  };
}

// Begins the read the list opens with, as its menu entry is reached: the screen's code loads meanwhile, and the
// screen finds the read under way or done. Nothing when the list opens without it.
export function prefetchOpeningProducts(client: QueryClient, businessId: string): void {
  const opening = storedOpeningOrder();
  if (opening === null || client.getQueryData(catalogueKeys.productList(businessId, '', null)) !== undefined) return;
  void client.prefetchQuery(openingProductsQuery(businessId, opening));
}
