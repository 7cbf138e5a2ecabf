// The catalogue's public face: other folders import the catalogue only from here.
import { loadedOnSearch, type Feature } from '@/app/featureContract';
import type { DbHandle } from '@/db/types';
import { lazyWithTexts } from '@/i18n';
import { someProductNameKeyMissing } from './repositories/productNameKeyMissing';

export { catalogueKeys } from './hooks/catalogueKeys';
export type * from './types';

export { localizeUnit, unitShortLabel } from './rules/unitLabels';
export { listUnits } from './repositories/unitRepository';
export { listCategories, clearOrphanCategoryLinks, type Category } from './repositories/categoryRepository';
export { hasPackaging, toBaseQty, splitIntoPackages, formatPackagedQty, type PackagingFields } from './rules/packaging';
export { listProducts } from './repositories/productRepository';
export { applyAttributePresets } from './repositories/attributePresets';
export { CustomAttributesManager } from './components/attributes/CustomAttributesManager';

export { useScannerInput } from './hooks/useScannerInput';
export { BarcodeScannerModal } from './components/barcodes/BarcodeScannerModal';
export { BarcodeScanButton } from './components/barcodes/BarcodeScanButton';

export { provideProductStock, type StockAdjustmentProps } from './hooks/productStockSource';
// Pictures other folders store (a delivery photo), scaled down the same way.
export { pickImageFile } from './files/pickImageFile';

async function fillProductNameKeys(db: DbHandle): Promise<void> {
  if (!(await someProductNameKeyMissing(db))) return;
  const { fillMissingProductNameKeys } = await import('./repositories/productNameKeys');
  await fillMissingProductNameKeys(db);
}

export const catalogueFeature: Feature = {
  id: 'catalogue',
  routes: [
    {
      path: '/products',
      screen: 'ProductsPage',
      permission: 'products.view',
      // The list's first rows; the screen reads them itself when this fails.
      prefetch: (client, businessId) =>
        void import('./hooks/openingProducts').then((m) => m.prefetchOpeningProducts(client, businessId)).catch(() => {}),
    },
  ],
  screens: { ProductsPage: lazyWithTexts(() => import('./screens/ProductsScreen')) },
  searchSources: [{ order: 1, table: 'products', search: loadedOnSearch(() => import('./repositories/productSearch').then((m) => m.searchProducts)) }],
  // The names' sort keys the list is read in order of; their code loads only when a key is missing.
  derivedColumns: [{ table: 'products', fill: fillProductNameKeys }],
  invalidation: [
    // The list sums each product's stock; the details show it per warehouse and the product's operation lines.
    {
      tables: ['stock_operations', 'stock_operation_items', 'stock_levels', 'warehouses'],
      keys: ['products', 'product_stock_by_warehouses', 'product_operation_history'],
    },
    { tables: ['products'], keys: ['variants', 'product_stock_by_warehouses', 'product_operation_history'] },
    { tables: ['categories', 'units'], keys: ['products'] },
    { tables: ['custom_attribute_groups', 'custom_attributes'], keys: ['custom-attributes'] },
    { tables: ['business_settings'], keys: ['business-packaging', 'business-packaging-units'] },
  ],
};
