// Query keys of the catalogue; the first element names the table, so a sync change of it refreshes them.
export const catalogueKeys = {
  products: (businessId: string) => ['products', businessId] as const,
  productList: (businessId: string, search: string, categoryId: string | null) => ['products', businessId, search, categoryId] as const,
  openingProducts: (businessId: string, isActive: boolean | undefined, descending: boolean | undefined) =>
    ['products', businessId, 'opening', isActive ?? 'all', descending ?? false] as const,
  activeProducts: (businessId: string) => ['products', businessId, 'active'] as const,
  variants: (parentId: string) => ['variants', parentId] as const,
  categories: (businessId: string) => ['categories', businessId] as const,
  units: () => ['units'] as const,
  attributes: (businessId: string, model = 'product') => ['custom-attributes', businessId, model] as const,
};
