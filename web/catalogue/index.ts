// The catalogue's public face: other folders import the catalogue only from here.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { productSearch } from './repositories/productSearch';

export { catalogueKeys } from './hooks/catalogueKeys';

export { UNIT_IDS, UNIT_TRANSLATIONS, RUSSIAN_UNIT_SHORT_NAMES, isUnitId, type UnitId, type UnitNames } from './rules/unitTranslations';
export { localizeUnit, unitShortLabel, type Unit } from './rules/unitLabels';
export { listUnits } from './repositories/unitRepository';

export {
  listCategories,
  createCategory,
  renameCategory,
  deleteCategory,
  clearOrphanCategoryLinks,
  type Category,
  type CategoryDeletion,
} from './repositories/categoryRepository';
export { buildCategoryTree, type CategoryNode } from './rules/categoryTree';

export {
  hasPackaging,
  validatePackaging,
  toBaseQty,
  splitIntoPackages,
  formatPackagedQty,
  type PackagingFields,
} from './rules/packaging';

export { isLowOnStock, markupPercent, productImageUrl } from './rules/productFigures';
export { toProduct } from './repositories/productRows';
export {
  type Product,
  type ProductInput,
  type ProductPatch,
  type VariantInput,
  type ListProductsOptions,
} from './types';
export { emptyCustomFields, withCustomField, type CustomFields, type CustomFieldValue } from './rules/customFields';
export {
  PRODUCT_NOT_FOUND,
  listProducts,
  listProductVariants,
  getProduct,
  createProduct,
  createProducts,
  updateProduct,
  deactivateProduct,
  createProductVariant,
  duplicateProduct,
  bulkUpdateProducts,
  bulkDeactivateProducts,
  productSkuExists,
  productBarcodeExists,
  type BulkProductPatch,
} from './repositories/productRepository';
export { validateProductFields, type ProductFieldError, type ProductField } from './rules/productValidation';

export {
  CUSTOM_ATTRIBUTE_TYPES,
  ATTRIBUTE_TYPE_LABELS,
  typeTakesOptions,
  type CustomAttribute,
  type CustomAttributeGroup,
  type CustomAttributeType,
  type AttributeGroupInput,
  type AttributeGroupPatch,
  type AttributeInput,
  type AttributePatch,
} from './types';
export {
  fetchAttributeGroups,
  createAttributeGroup,
  updateAttributeGroup,
  deleteAttributeGroup,
  createAttribute,
  updateAttribute,
  deleteAttribute,
} from './repositories/attributeRepository';
export { applyAttributePresets, ATTRIBUTE_PRESETS } from './repositories/attributePresets';
export { CustomAttributesManager } from './components/attributes/CustomAttributesManager';

export { barcodeFormatFor, generateEan13, hasValidCheckDigit, type BarcodeFormat } from './rules/barcodeFormat';
export { useScannerInput } from './hooks/useScannerInput';
export { BarcodeSvg, type BarcodeSvgProps } from './components/barcodes/BarcodeSvg';
export { BarcodeScannerModal, type BarcodeScannerModalProps } from './components/barcodes/BarcodeScannerModal';
export { BarcodeScanButton, type BarcodeScanButtonProps } from './components/barcodes/BarcodeScanButton';

export type { ProductStockSource, ProductWarehouseStockRow, ProductOperationLine, StockAdjustmentProps } from './hooks/productStockSource';
export { provideProductStock } from './hooks/productStockSource';
// Pictures other folders store (a delivery photo), scaled down the same way.
export { pickImageFile } from './files/pickImageFile';

export const catalogueFeature: Feature = {
  id: 'catalogue',
  routes: [{ path: '/products', screen: 'ProductsPage', permission: 'products.view' }],
  screens: { ProductsPage: lazy(() => import('./screens/ProductsScreen')) },
  searchSources: [productSearch],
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
