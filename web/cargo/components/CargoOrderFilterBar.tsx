import { RotateCcw, Search } from 'lucide-react';
import { Button, DateField, Input, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { orderStatusText } from '../orderStatusText';
import { CARGO_ORDER_STATUSES, type CargoDriver, type CargoOrderFilters, type CargoOrderStatus } from '../types';

export interface CargoOrderFilterBarProps {
  filters: CargoOrderFilters;
  drivers: readonly CargoDriver[];
  onChange: (filters: CargoOrderFilters) => void;
}

const isSet = (filters: CargoOrderFilters) => Boolean(filters.search || filters.status || filters.driverId || filters.dateFrom || filters.dateTo);

export function CargoOrderFilterBar({ filters, drivers, onChange }: CargoOrderFilterBarProps) {
  const t = useTranslate();
  const set = (changes: CargoOrderFilters) => onChange({ ...filters, ...changes });
  return (
    <div className="flex flex-wrap items-end gap-2" role="search">
      <Input
        containerClassName="min-w-0 flex-[2_1_16rem]"
        aria-label={t('cargo.filters.searchPlaceholder', 'Search: number, recipient, address...')}
        placeholder={t('cargo.filters.searchPlaceholder', 'Search: number, recipient, address...')}
        leftAddon={<Search size={14} />}
        value={filters.search ?? ''}
        onChange={(event) => set({ search: event.target.value })}
      />
      <Select
        containerClassName="min-w-0 flex-[1_1_10rem]"
        aria-label={t('cargo.filters.allStatuses', 'All statuses')}
        value={filters.status ?? ''}
        onChange={(event) => set({ status: event.target.value as CargoOrderStatus | '' })}
        options={[{ value: '', label: t('cargo.filters.allStatuses', 'All statuses') }, ...CARGO_ORDER_STATUSES.map((status) => ({ value: status, label: orderStatusText(status) }))]}
      />
      <Select
        containerClassName="min-w-0 flex-[1_1_10rem]"
        aria-label={t('cargo.filters.allDrivers', 'All drivers')}
        value={filters.driverId ?? ''}
        onChange={(event) => set({ driverId: event.target.value })}
        options={[{ value: '', label: t('cargo.filters.allDrivers', 'All drivers') }, ...drivers.map((driver) => ({ value: driver.id, label: driver.name }))]}
      />
      <DateField
        containerClassName="min-w-0 flex-[1_1_9rem]"
        aria-label={t('common.from', 'From')}
        value={filters.dateFrom ?? ''}
        onValue={(value) => set({ dateFrom: value })}
      />
      <DateField
        containerClassName="min-w-0 flex-[1_1_9rem]"
        aria-label={t('common.to', 'To')}
        value={filters.dateTo ?? ''}
        onValue={(value) => set({ dateTo: value })}
      />
      {isSet(filters) && (
        <div className="flex items-center gap-2">
          <span className="text-[12px] text-fg-secondary">{t('cargo.filters.active', 'Filters applied')}</span>
          <Button size="sm" variant="ghost" leftIcon={<RotateCcw size={14} />} onClick={() => onChange({ source: filters.source })}>
            {t('warehouseDetail.resetStockFilters', 'Reset')}
          </Button>
        </div>
      )}
    </div>
  );
}
