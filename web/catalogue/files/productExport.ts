import { exportCsv } from '@/app/export';
import type { TableRows } from '@/app/export';
import { formatMoney, formatNumber, type TranslateFn } from '@/i18n';
import type { Category } from '../repositories/categoryRepository';
import type { Product } from '../types';
import type { Unit } from '../rules/unitLabels';
import { unitShortFor } from '../rules/productDisplay';

const categoryName = (product: Product, categories: readonly Category[]) => categories.find((c) => c.id === product.categoryId)?.name ?? '';

export function productExportHeaders(t: TranslateFn): string[] {
  return [
    t('products.export.name', 'Name'),
    t('products.export.sku', 'SKU'),
    t('products.export.barcode', 'Barcode'),
    t('products.export.category', 'Category'),
    t('products.export.unit', 'Unit'),
    t('products.export.purchasePrice', 'Purchase price'),
    t('products.export.salePrice', 'Sale price'),
    t('products.export.minStock', 'Minimum stock'),
    t('products.export.stock', 'Stock'),
    t('products.export.status', 'Status'),
  ];
}

export function productExportRows(products: readonly Product[], categories: readonly Category[], units: readonly Unit[], t: TranslateFn): TableRows {
  return products.map((p) => [
    p.name,
    p.sku,
    p.barcode ?? '',
    categoryName(p, categories),
    unitShortFor(p, units),
    formatMoney(p.purchasePrice),
    formatMoney(p.salePrice),
    p.minStock,
    p.totalStock ?? 0,
    p.isActive ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived'),
  ]);
}

export function exportSelectedProducts(products: readonly Product[], categories: readonly Category[], t: TranslateFn): void {
  exportCsv(
    'selected-products',
    [t('products.export.name', 'Name'), t('products.export.sku', 'SKU'), t('products.export.barcode', 'Barcode'), t('products.export.category', 'Category'), t('products.export.salePrice', 'Sale price'), t('products.export.stock', 'Stock')],
    products.map((p) => [p.name, p.sku, p.barcode ?? '', categoryName(p, categories), formatMoney(p.salePrice), formatNumber(p.totalStock ?? 0, 0)]),
  );
}
