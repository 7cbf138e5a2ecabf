import { Suspense } from 'react';
import { unitShortLabel, formatPackagedQty } from '@/catalogue';
import { PageLayout } from '@/app/screenKit';
import { Spinner, Tabs } from '@/app/ui';
import { fillPlaceholders, formatDateTime, formatMoney, formatNumber, formatQuantity, useTranslate } from '@/i18n';
import { AbcReport } from '../components/AbcReport';
import { LowStockReport } from '../components/LowStockReport';
import { MovementReport } from '../components/MovementReport';
import { ViewModeToggle } from '../components/ViewModeToggle';
import { useReportsPage } from '../hooks/useReportsPage';
import type { LowStockRow } from '../types';

export default function ReportsPage() {
  const t = useTranslate();
  const page = useReportsPage();
  const money = (value: number) => formatMoney(value);
  const typeLabel = (type: string) => t(`stock.operation.${type}`, type);
  const percent = (value: number) => `${formatNumber(Math.round(value))}%`;
  const lowStockQty = (row: LowStockRow, qty: number) => formatPackagedQty(qty, row, unitShortLabel(row.unitShortName));
  const headers = {
    date: t('stock.table.date', 'Date'),
    type: t('stock.table.type', 'Type'),
    document: t('stock.table.document', 'Document'),
    product: t('stock.table.product', 'Product'),
    sku: 'SKU',
    warehouse: t('stock.table.warehouse', 'Warehouse'),
    qty: t('stock.table.qty', 'Qty'),
    price: t('stock.table.price', 'Price'),
    sum: t('stock.table.sum', 'Amount'),
  };
  const tabs = [
    { key: 'movement', label: t('reports.tabs.movement', 'Stock movement') },
    { key: 'lowstock', label: t('reports.tabs.lowStock', 'Low stock') },
    { key: 'abc', label: t('reports.tabs.abc', 'ABC analysis') },
    ...page.extraTabs.map((tab) => ({ key: tab.id, label: t(tab.label.key, tab.label.fallback) })),
  ];
  const extra = page.extraTabs.find((tab) => tab.id === page.tab);

  return (
    <PageLayout title={t('reports.title', 'Reports')} description={t('reports.description', '')}>
      <div className="flex flex-col gap-4" data-testid="reports-page">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Tabs tabs={tabs} activeKey={page.tab} onChange={page.setTab} />
          <ViewModeToggle mode={page.viewMode} gridLabel={t('finance.view.grid', 'Cards')} listLabel={t('finance.view.list', 'Table')} onChange={page.setViewMode} />
        </div>
        {page.tab === 'movement' && (
          <MovementReport
            texts={{
              allProducts: t('reports.filters.allProducts', 'All products'),
              allWarehouses: t('reports.filters.allWarehouses', 'All warehouses'),
              from: t('stock.filter.dateFrom', 'From'),
              to: t('stock.filter.dateTo', 'To'),
              exportTitle: t('reports.movement.exportTitle', 'Stock movement report'),
              headers,
              rows: t('reports.movement.rows', 'Rows'),
              in: t('reports.movement.in', 'In'),
              out: t('reports.movement.out', 'Out'),
              empty: t('reports.movement.empty', 'No data for the selected period'),
              newestOf: (shown, total) => fillPlaceholders(t('reports.movement.newestOf', 'Showing the newest {shown} of {total}'), { shown: formatNumber(shown), total: formatNumber(total) }),
            }}
            viewMode={page.viewMode}
            filter={page.filterInput}
            products={page.products}
            warehouses={page.warehouses}
            rows={page.movement.rows}
            totals={page.movement.totals}
            loading={page.movement.loading}
            onFilter={page.setFilter}
            typeLabel={typeLabel}
            dateTime={(iso) => formatDateTime(iso)}
            quantity={formatQuantity}
            money={money}
          />
        )}
        {page.tab === 'lowstock' && (
          <LowStockReport
            texts={{
              product: headers.product,
              sku: 'SKU',
              fact: t('reports.lowStock.fact', 'In stock'),
              minimum: t('reports.lowStock.minimum', 'Minimum'),
              deficit: t('reports.lowStock.deficit', 'Deficit'),
              emptyTitle: t('reports.lowStock.emptyTitle', 'No deficit'),
              emptyDescription: t('reports.lowStock.emptyDescription', ''),
              exportTitle: t('reports.lowStock.exportTitle', 'Low stock'),
            }}
            viewMode={page.viewMode}
            rows={page.lowStock.rows}
            loading={page.lowStock.loading}
            quantity={lowStockQty}
          />
        )}
        {page.tab === 'abc' && (
          <AbcReport
            texts={{
              product: headers.product,
              sku: 'SKU',
              klass: t('reports.abc.class', 'Class'),
              revenue: t('reports.abc.revenue', 'Revenue'),
              share: t('reports.abc.share', 'Share'),
              cumulativeShare: t('reports.abc.cumulativeShare', 'Cumulative share'),
              products: t('reports.abc.products', 'products'),
              revenueShare: t('reports.abc.revenueShare', 'of revenue'),
              empty: t('reports.abc.empty', 'No data — run stock-out operations'),
              exportTitle: t('reports.abc.exportTitle', 'ABC analysis'),
            }}
            viewMode={page.viewMode}
            rows={page.abc.rows}
            loading={page.abc.loading}
            money={money}
            percent={percent}
          />
        )}
        {extra && (
          <Suspense fallback={<Spinner className="m-8" />}>
            <extra.Tab businessId={page.businessId} ready={page.ready} viewMode={page.viewMode} />
          </Suspense>
        )}
      </div>
    </PageLayout>
  );
}
