import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import type { TableColumn } from '@/app/ui';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';
import type { ClientProfitRow, ProductProfitRow, WarehouseProfitRow } from '../types';
import { MarginCell, ProfitCell } from './figureCells';
import { RowsView } from './RowsView';

interface TabProps<Row> {
  rows: Row[];
  isLoading: boolean;
  viewMode: FinanceViewMode;
}

type Figures = { revenue: number; cogs: number; grossProfit: number; marginPct: number };

function useFigureColumns<Row extends Figures>(): TableColumn<Row>[] {
  const t = useTranslate();
  return [
    { key: 'revenue', header: t('finance.revenue', 'Revenue'), align: 'right', render: (r) => formatMoney(r.revenue) },
    { key: 'cogs', header: t('finance.cogs', 'Cost of goods'), align: 'right', render: (r) => formatMoney(r.cogs) },
    { key: 'profit', header: t('finance.profit', 'Profit'), align: 'right', render: (r) => <ProfitCell value={r.grossProfit} /> },
    { key: 'margin', header: t('finance.marginPct', 'Margin, %'), align: 'right', render: (r) => <MarginCell value={r.marginPct} /> },
  ];
}

export function ProductsTab({ rows, isLoading, viewMode }: TabProps<ProductProfitRow>) {
  const t = useTranslate();
  const figures = useFigureColumns<ProductProfitRow>();
  const columns: TableColumn<ProductProfitRow>[] = [
    { key: 'name', header: t('stock.table.product', 'Product'), render: (r) => <span className="break-words font-medium">{r.name}</span> },
    { key: 'sku', header: t('productForm.sku', 'SKU'), render: (r) => r.sku || '—' },
    { key: 'sold', header: t('finance.sold', 'Sold'), align: 'right', render: (r) => formatNumber(r.qtySold) },
    ...figures,
  ];
  return <RowsView columns={columns} rows={rows} rowKey={(r) => r.id} isLoading={isLoading} viewMode={viewMode} emptyTitle={t('finance.empty.products', 'No product sales in this period')} cardTitle={(r) => r.name} />;
}

export function ClientsTab({ rows, isLoading, viewMode }: TabProps<ClientProfitRow>) {
  const t = useTranslate();
  const figures = useFigureColumns<ClientProfitRow>();
  const columns: TableColumn<ClientProfitRow>[] = [
    {
      key: 'name',
      header: t('supplier.client', 'Client'),
      render: (r) => (
        <div className="min-w-0">
          <div className="break-words font-medium">{r.name}</div>
          {r.phone && <div className="text-[12px] text-fg-secondary">{r.phone}</div>}
        </div>
      ),
    },
    ...figures,
    { key: 'paid', header: t('supplier.paid', 'Paid'), align: 'right', render: (r) => formatMoney(r.totalPaid) },
    { key: 'debt', header: t('supplier.debt', 'Debt'), align: 'right', render: (r) => (r.debt > 0 ? <span className="font-medium text-error-text">{formatMoney(r.debt)}</span> : '—') },
  ];
  return (
    <RowsView
      columns={columns}
      rows={rows}
      rowKey={(r) => r.id}
      isLoading={isLoading}
      viewMode={viewMode}
      emptyTitle={t('finance.empty.clients', 'No client sales in this period')}
      cardTitle={(r) => columns[0].render(r)}
      cardAlert={(r) => r.debt > 0}
    />
  );
}

export function WarehousesTab({ rows, isLoading, viewMode }: TabProps<WarehouseProfitRow>) {
  const t = useTranslate();
  const figures = useFigureColumns<WarehouseProfitRow>();
  const columns: TableColumn<WarehouseProfitRow>[] = [
    { key: 'name', header: t('stock.table.warehouse', 'Warehouse'), render: (r) => <span className="break-words font-medium">{r.name}</span> },
    { key: 'operations', header: t('finance.operations', 'Operations'), align: 'right', render: (r) => formatNumber(r.operationsCount) },
    ...figures,
  ];
  return <RowsView columns={columns} rows={rows} rowKey={(r) => r.id} isLoading={isLoading} viewMode={viewMode} emptyTitle={t('finance.empty.warehouses', 'No warehouse activity in this period')} cardTitle={(r) => r.name} />;
}
