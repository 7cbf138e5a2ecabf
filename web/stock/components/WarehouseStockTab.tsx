import { ArrowDownAZ, ArrowUpAZ, Search } from 'lucide-react';
import { lineTotal } from '@/app/money';
import { useMemo, useState } from 'react';
import { ExportDropdown } from '@/app/export';
import { Badge, Button, EmptyState, Input, Select } from '@/app/ui';
import { formatPackagedQty, unitShortLabel } from '@/catalogue';
import { formatDateTime, formatMoney, useTranslate } from '@/i18n';
import { filterAndSortStock, stockFigures, stockProblem, type StockSort } from '../rules/warehouseStock';
import type { Warehouse, WarehouseStockRow } from '../types';
import type { DocumentRequest } from '../hooks/useWarehousesPage';
import { StatTile } from './StatTile';

export interface WarehouseStockTabProps {
  warehouse: Warehouse;
  rows: readonly WarehouseStockRow[];
  canCreateDocuments: boolean;
  onDocument: (request: DocumentRequest) => void;
}

const PROBLEM_BADGES = {
  negative: ['warehouseDetail.problem.negative', 'Negative', 'error'],
  zero: ['warehouseDetail.problem.zero', 'Out of stock', 'neutral'],
  low: ['warehouseDetail.problem.low', 'Low', 'warning'],
} as const;

export function WarehouseStockTab({ warehouse, rows, canCreateDocuments, onDocument }: WarehouseStockTabProps) {
  const t = useTranslate();
  const [search, setSearch] = useState('');
  const [lowOnly, setLowOnly] = useState(false);
  const [sort, setSort] = useState<StockSort>('name');
  const [ascending, setAscending] = useState(true);
  const shown = useMemo(() => filterAndSortStock(rows, search, lowOnly, sort, ascending), [rows, search, lowOnly, sort, ascending]);

  if (rows.length === 0) {
    return (
      <div className="flex flex-col items-center gap-3">
        <EmptyState title={t('warehouses.stock.empty', 'No stock in this warehouse')} description={t('warehouseDetail.emptyStockHint', 'Receive goods or transfer them here')} />
        {canCreateDocuments && (
          <div className="flex flex-wrap justify-center gap-2">
            <Button size="sm" onClick={() => onDocument({ type: 'in', warehouseId: warehouse.id })}>{t('warehouseDetail.empty.receive', 'Receive goods')}</Button>
            <Button size="sm" variant="outline" onClick={() => onDocument({ type: 'transfer', targetWarehouseId: warehouse.id })}>{t('warehouseDetail.empty.transferHere', 'Transfer here')}</Button>
            <Button size="sm" variant="outline" onClick={() => onDocument({ type: 'adjustment', warehouseId: warehouse.id })}>{t('warehouseDetail.empty.importStock', 'Enter opening stock')}</Button>
          </div>
        )}
      </div>
    );
  }

  const unit = (row: WarehouseStockRow) => unitShortLabel(row.unitShortName);
  const { purchaseValue: purchase, saleValue: sale } = stockFigures(shown);
  const stockTab = t('warehouseDetail.tabs.stock', 'Stock');
  return (
    <div className="flex flex-col gap-3">
      <div className="grid grid-cols-2 gap-2">
        <StatTile label={t('warehouseDetail.purchaseValue', 'Purchase value')} value={formatMoney(purchase)} />
        <StatTile label={t('warehouseDetail.saleValue', 'Sale value')} value={formatMoney(sale)} />
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <Input containerClassName="min-w-[180px] flex-1" leftAddon={<Search size={14} />} aria-label={t('action.search', 'Search')} placeholder={t('action.search', 'Search')} value={search} onChange={(e) => setSearch(e.target.value)} />
        <Select
          aria-label={t('warehouseDetail.sort.name', 'Name')}
          value={sort}
          onChange={(e) => setSort(e.target.value as StockSort)}
          options={[
            { value: 'name', label: t('warehouseDetail.sort.name', 'Name') },
            { value: 'qty', label: t('warehouseDetail.sort.qty', 'Quantity') },
            { value: 'value', label: t('warehouseDetail.sort.value', 'Value') },
            { value: 'updated', label: t('warehouseDetail.sort.updated', 'Updated') },
          ]}
        />
        <Button size="sm" variant="ghost" aria-label={ascending ? '↑' : '↓'} onClick={() => setAscending((a) => !a)}>
          {ascending ? <ArrowDownAZ size={14} /> : <ArrowUpAZ size={14} />}
        </Button>
        <Button size="sm" variant={lowOnly ? 'primary' : 'outline'} aria-pressed={lowOnly} onClick={() => setLowOnly((v) => !v)}>
          {t('warehouseDetail.lowStockOnly', 'Low stock only')}
        </Button>
        {(search || lowOnly) && (
          <Button size="sm" variant="ghost" onClick={() => { setSearch(''); setLowOnly(false); }}>
            {t('warehouseDetail.resetStockFilters', 'Reset')}
          </Button>
        )}
        <ExportDropdown
          filename={`warehouse-${warehouse.name}-stock`}
          title={`${stockTab}: ${warehouse.name}`}
          headers={['products.export.name', 'products.export.sku', 'products.export.barcode', 'products.table.stock', 'products.export.unit', 'products.export.purchasePrice', 'warehouseDetail.export.costTotal', 'products.export.salePrice', 'warehouseDetail.export.saleTotal'].map((key) => t(key))}
          rows={() =>
            shown.map((r) => [r.productName, r.sku, r.barcode ?? '', r.qty, formatPackagedQty(r.qty, r, unit(r)), formatMoney(r.purchasePrice), formatMoney(lineTotal(r.purchasePrice, r.qty)), formatMoney(r.salePrice), formatMoney(lineTotal(r.salePrice, r.qty))])
          }
        />
      </div>
      {shown.length === 0 ? (
        <p className="py-6 text-center text-[13px] text-fg-secondary">{t('warehouseDetail.stock.notFound', 'Nothing matches the filters')}</p>
      ) : (
        <ul className="lines-between rounded-lg border border-line">
          {shown.map((row) => {
            const problem = stockProblem(row);
            return (
              <li key={row.productId} className="flex items-center justify-between gap-3 px-3 py-2">
                <div className="min-w-0">
                  <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
                    <span className="break-words font-medium text-fg">{row.productName}</span>
                    {problem && <Badge variant={PROBLEM_BADGES[problem][2]}>{t(PROBLEM_BADGES[problem][0], PROBLEM_BADGES[problem][1])}</Badge>}
                  </div>
                  <div className="break-words text-[12px] text-fg-tertiary">
                    {row.sku || '—'}
                    {row.barcode ? ` · ${row.barcode}` : ''} · {row.updatedAt ? formatDateTime(row.updatedAt) : '—'}
                  </div>
                </div>
                <div className="shrink-0 text-right">
                  <Button
                    size="sm"
                    variant="ghost"
                    title={t('products.stock.change', 'Change stock')}
                    disabled={!canCreateDocuments}
                    onClick={() => onDocument({ type: 'adjustment', warehouseId: warehouse.id, productId: row.productId })}
                  >
                    <span className="tabular-nums">{formatPackagedQty(row.qty, row, unit(row))}</span>
                  </Button>
                  <div className="text-[12px] tabular-nums text-fg-tertiary">{formatMoney(lineTotal(row.purchasePrice, row.qty))}</div>
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
