// Query keys of the catalogue; the first element names the table or the read, and the feature's invalidation
// rules say which tables' changes make the reads stale.
export const catalogueKeys = {
  products: (businessId: string) => ['products', businessId] as const,
  productList: (businessId: string, search: string, categoryId: string | null) => ['products', businessId, search, categoryId] as const,
  openingProducts: (businessId: string, isActive: boolean | undefined, descending: boolean | undefined) =>
    ['products', businessId, 'opening', isActive ?? 'all', descending ?? false] as const,
  quickFilterCounts: (businessId: string, search: string, categoryId: string | null) => ['products', businessId, 'counts', search, categoryId] as const,
  activeProducts: (businessId: string) => ['products', businessId, 'active'] as const,
  variants: (parentId: string) => ['variants', parentId] as const,
  stockByWarehouses: (businessId: string, productId: string) => ['product_stock_by_warehouses', businessId, productId] as const,
  operationHistory: (businessId: string, productId: string) => ['product_operation_history', businessId, productId] as const,
  packagingEnabled: (businessId: string) => ['business-packaging', businessId] as const,
  packagingUnits: (businessId: string) => ['business-packaging-units', businessId] as const,
  categories: (businessId: string) => ['categories', businessId] as const,
  units: () => ['units'] as const,
  attributes: (businessId: string, model = 'product') => ['custom-attributes', businessId, model] as const,
};
