import { CalendarDays } from 'lucide-react';
import { Button, classNames, DateField, EmptyState, Select, Spinner } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import type { SupplyViewMode } from '../hooks/useSupplyViewMode';
import { moreCount, type ScheduleFilters, type ScheduleSection } from '../rules/scheduleSections';
import type { SupplySchedule } from '../types';
import { ScheduleEntry } from './ScheduleEntry';
import { SearchField } from './SearchField';
import { ToggleChip } from './ToggleChip';

export interface SupplyScheduleTabProps {
  hasAny: boolean;
  isLoading: boolean;
  sections: ScheduleSection[];
  filteredCount: number;
  shownCount: number;
  filters: ScheduleFilters;
  today: string;
  viewMode: SupplyViewMode;
  onFilters: (change: Partial<ScheduleFilters>) => void;
  onShowMore: () => void;
  onReceive: (id: string) => void;
  onCancel: (id: string) => void;
  onDelete: (schedule: SupplySchedule) => void;
}

const SECTION_TITLES: Record<ScheduleSection['key'], [string, string, string]> = {
  overdue: ['supplier.schedule.section.overdue', 'Просроченные', 'text-error-text'],
  upcoming: ['supplier.schedule.section.upcoming', 'Предстоящие', 'text-fg'],
  completed: ['supplier.schedule.status.completed', 'Выполнено', 'text-success-text'],
  cancelled: ['supplier.schedule.status.cancelled', 'Отменено', 'text-fg-secondary'],
};

export function SupplyScheduleTab(props: SupplyScheduleTabProps) {
  const { hasAny, isLoading, sections, filteredCount, shownCount, filters, today, viewMode, onFilters } = props;
  const t = useTranslate();
  if (!isLoading && !hasAny) {
    return (
      <EmptyState
        icon={<CalendarDays className="size-6" />}
        title={t('supplier.schedule.emptyTitle', 'Нет поставок')}
        description={t('supplier.schedule.emptyDescription', 'Запланируйте поставки по договорам')}
      />
    );
  }
  const statusOptions = [
    { value: 'all', label: t('supplier.schedule.status.all', 'Все статусы') },
    { value: 'planned', label: t('supplier.schedule.status.planned', 'Запланировано') },
    { value: 'completed', label: t('supplier.schedule.status.completed', 'Выполнено') },
    { value: 'cancelled', label: t('supplier.schedule.status.cancelled', 'Отменено') },
  ];
  const more = moreCount(filteredCount, shownCount);
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-2 gap-2 lg:grid-cols-[minmax(0,2fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,1fr)_auto] lg:items-end">
        <SearchField label={t('supplier.search.clientOrContract', 'Поиск по покупателю или договору')} value={filters.search} onChange={(search) => onFilters({ search })} className="col-span-2 lg:col-span-1" />
        <Select containerClassName="col-span-2 lg:col-span-1" aria-label={t('common.status', 'Статус')} value={filters.status} options={statusOptions} onChange={(event) => onFilters({ status: event.target.value as ScheduleFilters['status'] })} />
        <DateField aria-label={t('common.from', 'С')} value={filters.fromDate} onValue={(value) => onFilters({ fromDate: value })} />
        <DateField aria-label={t('common.to', 'По')} value={filters.toDate} onValue={(value) => onFilters({ toDate: value })} />
        <div className="col-span-2 lg:col-span-1">
          <ToggleChip pressed={filters.overdueOnly} onChange={(overdueOnly) => onFilters({ overdueOnly })}>
            {t('supplier.filters.overdueOnly', 'Только просроченные')}
          </ToggleChip>
        </div>
      </div>
      {isLoading ? (
        <Spinner className="m-8" />
      ) : sections.length === 0 ? (
        <EmptyState title={t('products.empty.notFound', 'Ничего не найдено')} description={t('supplier.schedule.filtersHint', 'Нет поставок по выбранным фильтрам')} />
      ) : (
        sections.map((section) => {
          const [key, text, colour] = SECTION_TITLES[section.key];
          const entries = section.schedules.map((schedule) => (
            <ScheduleEntry key={schedule.id} schedule={schedule} today={today} card={viewMode === 'grid'} onReceive={props.onReceive} onCancel={props.onCancel} onDelete={props.onDelete} />
          ));
          return (
            <section key={section.key} className="flex flex-col gap-2" data-schedule-section={section.key}>
              <h3 className={classNames('text-[13px] font-semibold uppercase tracking-wide', colour)}>
                {t(key, text)} ({section.schedules.length})
              </h3>
              {viewMode === 'grid' ? <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">{entries}</div> : <ul className="rounded-lg border border-line bg-base">{entries}</ul>}
            </section>
          );
        })
      )}
      {more > 0 && (
        <Button variant="outline" className="self-center" onClick={props.onShowMore}>
          {fillPlaceholders(t('supplier.showMore', 'Показать ещё {count}'), { count: more })}
        </Button>
      )}
    </div>
  );
}
