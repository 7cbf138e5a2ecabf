// The catalogue's public face: other folders import the catalogue only from here.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { productSearch } from './products/productSearch';

export { catalogueKeys } from './catalogueKeys';

export { UNIT_IDS, UNIT_TRANSLATIONS, RUSSIAN_UNIT_SHORT_NAMES, isUnitId, type UnitId, type UnitNames } from './units/unitTranslations';
export { localizeUnit, unitShortLabel, type Unit } from './units/unitLabels';
export { listUnits } from './units/unitRepository';

export {
  listCategories,
  createCategory,
  renameCategory,
  deleteCategory,
  clearOrphanCategoryLinks,
  type Category,
  type CategoryDeletion,
} from './categories/categoryRepository';
export { buildCategoryTree, type CategoryNode } from './categories/categoryTree';

export {
  hasPackaging,
  validatePackaging,
  toBaseQty,
  splitIntoPackages,
  formatPackagedQty,
  type PackagingFields,
} from './packaging/packaging';

export {
  isLowOnStock,
  markupPercent,
  productImageUrl,
  toProduct,
  type Product,
  type ProductInput,
  type ProductPatch,
  type VariantInput,
  type ListProductsOptions,
} from './products/product';
export { emptyCustomFields, withCustomField, type CustomFields, type CustomFieldValue } from './products/customFields';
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
} from './products/productRepository';
export { validateProductFields, type ProductFieldError, type ProductField } from './products/productValidation';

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
} from './attributes/attributeTypes';
export {
  fetchAttributeGroups,
  createAttributeGroup,
  updateAttributeGroup,
  deleteAttributeGroup,
  createAttribute,
  updateAttribute,
  deleteAttribute,
} from './attributes/attributeRepository';
export { applyAttributePresets, ATTRIBUTE_PRESETS } from './attributes/attributePresets';
export { CustomAttributesManager } from './attributes/CustomAttributesManager';

export { barcodeFormatFor, generateEan13, hasValidCheckDigit, type BarcodeFormat } from './barcodes/barcodeFormat';
export { useScannerInput } from './barcodes/useScannerInput';
export { BarcodeSvg, type BarcodeSvgProps } from './barcodes/BarcodeSvg';
export { BarcodeScannerModal, type BarcodeScannerModalProps } from './barcodes/BarcodeScannerModal';
export { BarcodeScanButton, type BarcodeScanButtonProps } from './barcodes/BarcodeScanButton';

export type { ProductStockSource, ProductWarehouseStockRow, ProductOperationLine, StockAdjustmentProps } from './screen/productStockSource';
export { provideProductStock } from './screen/productStockSource';
// Pictures other folders store (a delivery photo), scaled down the same way.
export { pickImageFile } from './form/pickImageFile';

export const catalogueFeature: Feature = {
  id: 'catalogue',
  routes: [{ path: '/products', screen: 'ProductsPage', permission: 'products.view' }],
  screens: { ProductsPage: lazy(() => import('./screen/ProductsScreen')) },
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
