import { Search } from 'lucide-react';
import { Button, classNames, DateField, Input, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { StockFilters as Filters } from '../hooks/useStockPage';
import type { DatePreset } from '../rules/datePresetRange';
import { STOCK_OPERATION_TYPES } from '../types';
import type { Warehouse } from '../types';
import { operationTypeLabel } from './operationTypeLook';

export interface StockFiltersProps {
  filters: Filters;
  warehouses: readonly Warehouse[];
  setFilter: <K extends keyof Filters>(key: K, value: Filters[K]) => void;
  clearDates: () => void;
  stacked?: boolean;
}

const PRESETS: [Exclude<DatePreset, ''>, string, string][] = [
  ['today', 'stock.filter.today', 'Today'],
  ['week', 'stock.filter.week', 'Week'],
  ['month', 'stock.filter.month', 'Month'],
];

export function StockFilters({ filters, warehouses, setFilter, clearDates, stacked = false }: StockFiltersProps) {
  const t = useTranslate();
  const datesSet = filters.preset !== '' || filters.from !== '' || filters.to !== '';
  return (
    <div className={classNames('flex gap-2', stacked ? 'flex-col' : 'flex-wrap items-end')}>
      <Input
        containerClassName={stacked ? undefined : 'min-w-[220px] flex-1'}
        leftAddon={<Search size={14} />}
        placeholder={t('stock.filter.search', 'Search by number or note')}
        aria-label={t('stock.filter.search', 'Search by number or note')}
        value={filters.search}
        onChange={(event) => setFilter('search', event.target.value)}
      />
      <Select
        aria-label={t('stock.filter.warehouse', 'All warehouses')}
        value={filters.warehouseId}
        options={[{ value: '', label: t('stock.filter.warehouse', 'All warehouses') }, ...warehouses.map((w) => ({ value: w.id, label: w.name }))]}
        onChange={(event) => setFilter('warehouseId', event.target.value)}
      />
      <Select
        aria-label={t('stock.table.type', 'Type')}
        value={filters.type}
        options={[{ value: '', label: t('stock.filter.all', 'All operations') }, ...STOCK_OPERATION_TYPES.map((type) => ({ value: type, label: operationTypeLabel(t, type) }))]}
        onChange={(event) => setFilter('type', event.target.value as Filters['type'])}
      />
      <div className="flex flex-wrap items-center gap-1">
        {PRESETS.map(([preset, key, text]) => (
          <Button key={preset} size="sm" variant={filters.preset === preset ? 'primary' : 'outline'} aria-pressed={filters.preset === preset} onClick={() => setFilter('preset', preset)}>
            {t(key, text)}
          </Button>
        ))}
      </div>
      <div className="flex items-center gap-1">
        <DateField containerClassName={stacked ? undefined : 'w-36'} title={t('stock.filter.dateFrom', 'From')} aria-label={t('stock.filter.dateFrom', 'From')} value={filters.from} onValue={(value) => setFilter('from', value)} />
        <span className="text-fg-tertiary">–</span>
        <DateField containerClassName={stacked ? undefined : 'w-36'} title={t('stock.filter.dateTo', 'To')} aria-label={t('stock.filter.dateTo', 'To')} value={filters.to} onValue={(value) => setFilter('to', value)} />
      </div>
      {datesSet && (
        <Button size="sm" variant="ghost" onClick={clearDates}>
          {t('stock.filter.clearDate', 'Clear dates')}
        </Button>
      )}
    </div>
  );
}
