import { useEffect, useState } from 'react';
import { Badge, Button, ResponsiveDialog, Tabs, type BadgeVariant } from '@/app/ui';
import { formatDateTime, formatMoney, formatNumber, formatQuantity, useTranslate } from '@/i18n';
import type { Category } from '../repositories/categoryRepository';
import { formatPackagedQty } from '../rules/packaging';
import { type Product } from '../types';
import { isLowOnStock, markupPercent, productImageUrl } from '../rules/productFigures';
import { localizeUnit, unitShortLabel, type Unit } from '../rules/unitLabels';
import { stockText, unitShortFor } from '../rules/productDisplay';
import type { ProductOperationLine, ProductWarehouseStockRow } from '../hooks/productStockSource';
import { ProductThumbnail } from './ProductThumbnail';

export interface ProductDetailsDialogProps {
  open: boolean;
  product: Product | null;
  categories: readonly Category[];
  units: readonly Unit[];
  warehouseStocks: readonly ProductWarehouseStockRow[];
  operations: readonly ProductOperationLine[];
  isDetailsLoading: boolean;
  onClose(): void;
  onEdit(product: Product): void;
  onStockClick?(product: Product): void;
}

const OPERATION_BADGES: Record<string, BadgeVariant> = { in: 'success', out: 'error', transfer: 'default', adjustment: 'neutral', inventory: 'info' };

function Row({ label, value }: { label: string; value: React.ReactNode }) {
  return (
    <div className="flex justify-between gap-3 border-b border-line-subtle py-1.5 text-[13px] last:border-b-0">
      <span className="text-fg-secondary">{label}</span>
      <span className="text-right text-fg">{value}</span>
    </div>
  );
}

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="rounded-lg border border-line p-3">
      <h3 className="mb-1 text-[12px] font-semibold uppercase tracking-wide text-fg-secondary">{title}</h3>
      {children}
    </section>
  );
}

function fieldText(value: unknown, t: (k: string, d: string) => string): string {
  if (value === null || value === undefined || value === '') return '—';
  if (value === true) return t('common.yes', 'Yes');
  if (value === false) return t('common.no', 'No');
  if (typeof value === 'object') return JSON.stringify(value);
  return String(value);
}

export function ProductDetailsDialog(props: ProductDetailsDialogProps) {
  const { open, product, categories, units, warehouseStocks, operations, isDetailsLoading, onClose, onEdit, onStockClick } = props;
  const t = useTranslate();
  const [tab, setTab] = useState('overview');
  useEffect(() => setTab('overview'), [open, product?.id]);
  if (!product) return null;
  const unit = units.find((u) => u.id === product.unitId);
  const unitNames = unit ? localizeUnit(unit) : null;
  const shortUnit = unitShortFor(product, units);
  const fieldKeys = Object.keys(product.customFields);
  const markup = markupPercent(product);
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={product.name}
      description={t('productDetail.description', 'Product card and quick actions')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.close', 'Close')}
          </Button>
          {onStockClick && (
            <Button variant="secondary" onClick={() => onStockClick(product)}>
              {t('products.stock.change', 'Change stock')}
            </Button>
          )}
          <Button onClick={() => onEdit(product)}>{t('action.edit', 'Edit')}</Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <Tabs
          activeKey={tab}
          onChange={setTab}
          tabs={[
            { key: 'overview', label: t('productDetail.tabs.overview', 'Overview') },
            { key: 'warehouses', label: t('productDetail.tabs.warehouses', 'Stock by warehouses') },
            { key: 'history', label: t('productDetail.tabs.history', 'Operation history') },
          ]}
        />
        {tab === 'overview' && (
          <div className="flex flex-col gap-3">
            <div className="flex gap-3">
              <ProductThumbnail url={productImageUrl(product)} size={96} alt={product.name} />
              <div className="flex min-w-0 flex-col gap-1.5">
                <div className="flex flex-wrap gap-1.5">
                  <Badge variant={product.isActive ? 'success' : 'neutral'}>
                    {product.isActive ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived')}
                  </Badge>
                  <Badge variant={isLowOnStock(product) ? 'warning' : 'default'}>
                    {t('productDetail.stockBadge', 'Stock')}: {stockText(product, units)}
                  </Badge>
                </div>
                <p className="text-[13px] text-fg-secondary">{product.description || t('productDetail.noDescription', 'No description')}</p>
                {product.tags.length > 0 && (
                  <div className="flex flex-wrap gap-1">
                    {product.tags.map((tag) => (
                      <Badge key={tag} variant="neutral">
                        {tag}
                      </Badge>
                    ))}
                  </div>
                )}
              </div>
            </div>
            <div className="grid grid-cols-1 gap-3 md:grid-cols-2">
              <Section title={t('productDetail.mainInfo', 'Main information')}>
                <Row label={t('productForm.category', 'Category')} value={categories.find((c) => c.id === product.categoryId)?.name ?? t('productForm.noCategory', 'No category')} />
                <Row label={t('productForm.unit', 'Unit')} value={unitNames ? `${unitNames.name} (${unitNames.shortName})` : product.unitId} />
                {product.packageSize !== null && (
                  <Row label={t('productForm.packaging', 'Packaging')} value={`1 ${product.packageShortName ?? ''} = ${formatQuantity(product.packageSize)} ${shortUnit}`} />
                )}
                <Row label={t('productForm.sku', 'SKU')} value={product.sku || '—'} />
                <Row label={t('productForm.barcode', 'Barcode')} value={product.barcode || '—'} />
              </Section>
              <Section title={t('productDetail.pricingAndStock', 'Prices and stock')}>
                <Row label={t('productForm.purchasePrice', 'Purchase price')} value={formatMoney(product.purchasePrice)} />
                <Row label={t('productForm.salePrice', 'Sale price')} value={formatMoney(product.salePrice)} />
                <Row label={t('productForm.margin', 'Markup')} value={`${formatMoney(product.salePrice - product.purchasePrice)} (${formatNumber(markup, 1)}%)`} />
                <Row label={t('productForm.minStock', 'Minimum stock')} value={`${formatNumber(product.minStock)} ${shortUnit}`} />
              </Section>
              <Section title={t('productDetail.media', 'Media')}>
                <Row label={t('productForm.primaryPhoto', 'Primary photo')} value={product.photoUrl ? t('productDetail.added', 'Added') : '—'} />
                <Row label={t('productForm.video', 'Video')} value={product.videoUrl ? t('productDetail.added', 'Added') : '—'} />
                <Row label={t('productForm.gallery', 'Gallery')} value={product.images.length} />
                {!product.barcode && <Row label={t('productForm.barcode', 'Barcode')} value={t('productDetail.noBarcode', 'No barcode')} />}
                {product.videoUrl && <Row label={t('productForm.video', 'Video')} value={<span className="break-all">{product.videoUrl}</span>} />}
              </Section>
              {fieldKeys.length > 0 && (
                <Section title={t('productDetail.customFields', 'Attributes')}>
                  <div className="grid grid-cols-2 gap-2">
                    {fieldKeys.map((key) => (
                      <div key={key} className="rounded bg-subtle p-2">
                        <p className="text-[11px] text-fg-secondary">{key}</p>
                        <p className="text-[13px] text-fg">{fieldText(product.customFields[key], t)}</p>
                      </div>
                    ))}
                  </div>
                </Section>
              )}
            </div>
          </div>
        )}
        {tab === 'warehouses' &&
          (isDetailsLoading ? (
            <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Loading...')}</p>
          ) : warehouseStocks.length === 0 ? (
            <p className="text-[13px] text-fg-secondary">{t('productDetail.warehouses.empty', 'No stock in warehouses')}</p>
          ) : (
            <ul className="lines-between rounded-lg border border-line">
              {warehouseStocks.map((row) => (
                <li key={row.warehouseId} className="flex items-center justify-between gap-3 p-3">
                  <div className="min-w-0">
                    <p className="text-[14px] font-medium text-fg">{row.warehouseName}</p>
                    <p className="text-[12px] text-fg-secondary">{row.warehouseAddress || t('productDetail.warehouses.noAddress', 'No address')}</p>
                  </div>
                  <div className="text-right">
                    <p className="text-[14px] font-semibold tabular-nums text-fg">{formatPackagedQty(row.qty, row, unitShortLabel(row.unitShortName))}</p>
                    <p className="text-[11px] text-fg-tertiary">
                      {row.updatedAt ? formatDateTime(row.updatedAt) : t('productDetail.warehouses.neverUpdated', 'Never updated')}
                    </p>
                  </div>
                </li>
              ))}
            </ul>
          ))}
        {tab === 'history' &&
          (isDetailsLoading ? (
            <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Loading...')}</p>
          ) : operations.length === 0 ? (
            <p className="text-[13px] text-fg-secondary">{t('productDetail.history.empty', 'No operations yet')}</p>
          ) : (
            <ul className="lines-between rounded-lg border border-line">
              {operations.map((line) => {
                const qty = line.operationType === 'out' ? -line.qty : line.qty;
                return (
                  <li key={line.id} className="flex items-center justify-between gap-3 p-3">
                    <div className="min-w-0">
                      <div className="flex flex-wrap items-center gap-2">
                        <Badge variant={OPERATION_BADGES[line.operationType] ?? 'neutral'}>{t(`stock.operation.${line.operationType}`, line.operationType)}</Badge>
                        <span className="text-[13px] font-medium text-fg">{line.documentNumber}</span>
                      </div>
                      <p className="text-[12px] text-fg-secondary">
                        {line.warehouseName}
                        {line.operationType === 'transfer' && line.targetWarehouseName ? ` -> ${line.targetWarehouseName}` : ''}
                        {line.note ? ` · ${line.note}` : ''}
                      </p>
                    </div>
                    <div className="text-right">
                      <p className={`text-[14px] font-semibold tabular-nums ${qty >= 0 ? 'text-success-text' : 'text-error-text'}`}>
                        {qty > 0 ? '+' : ''}
                        {formatPackagedQty(Math.abs(qty), product, shortUnit)}
                      </p>
                      <p className="text-[11px] text-fg-tertiary">{formatDateTime(line.createdAt)}</p>
                    </div>
                  </li>
                );
              })}
            </ul>
          ))}
      </div>
    </ResponsiveDialog>
  );
}
