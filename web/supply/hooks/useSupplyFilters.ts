// The filters of the schedule and debt tabs, and the part of the schedule shown.
import { useMemo, useState } from 'react';
import { filterDebtRows, NO_DEBT_FILTERS, totalReceivable, type DebtFilters } from '../rules/debtRows';
import { filterSchedules, isOverdue, NO_SCHEDULE_FILTERS, SCHEDULE_PAGE_SIZE, scheduleSections, type ScheduleFilters } from '../rules/scheduleSections';
import type { SupplyDebtRow, SupplySchedule } from '../types';

export function useScheduleView(schedules: readonly SupplySchedule[], today: string) {
  const [filters, setFilters] = useState<ScheduleFilters>(NO_SCHEDULE_FILTERS);
  const [limit, setLimit] = useState(SCHEDULE_PAGE_SIZE);
  const filtered = useMemo(() => filterSchedules(schedules, filters, today), [schedules, filters, today]);
  const shown = filtered.slice(0, limit);
  return {
    filters,
    // Every filter change starts again at the first page.
    changeFilters: (change: Partial<ScheduleFilters>) => {
      setFilters((current) => ({ ...current, ...change }));
      setLimit(SCHEDULE_PAGE_SIZE);
    },
    sections: scheduleSections(shown, today),
    filteredCount: filtered.length,
    shownCount: shown.length,
    showMore: () => setLimit((current) => current + SCHEDULE_PAGE_SIZE),
    overdueCount: schedules.filter((schedule) => isOverdue(schedule, today)).length,
  };
}

export function useDebtView(rows: readonly SupplyDebtRow[]) {
  const [filters, setFilters] = useState<DebtFilters>(NO_DEBT_FILTERS);
  const filtered = useMemo(() => filterDebtRows(rows, filters), [rows, filters]);
  return { filters, changeFilters: (change: Partial<DebtFilters>) => setFilters((current) => ({ ...current, ...change })), rows: filtered, total: totalReceivable(filtered) };
}
