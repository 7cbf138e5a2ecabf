// The schedule tab's filters and its sections: overdue, upcoming, completed, cancelled.
import type { SupplySchedule, SupplyScheduleStatus } from '../types';

export const SCHEDULE_PAGE_SIZE = 50;

export interface ScheduleFilters {
  search: string;
  status: SupplyScheduleStatus | 'all';
  fromDate: string;
  toDate: string;
  overdueOnly: boolean;
}

export const NO_SCHEDULE_FILTERS: ScheduleFilters = { search: '', status: 'all', fromDate: '', toDate: '', overdueOnly: false };

export type ScheduleSectionKey = 'overdue' | 'upcoming' | 'completed' | 'cancelled';

export interface ScheduleSection {
  key: ScheduleSectionKey;
  schedules: SupplySchedule[];
}

export const isOverdue = (schedule: Pick<SupplySchedule, 'status' | 'plannedDate'>, today: string) => schedule.status === 'planned' && schedule.plannedDate < today;

// Case-insensitive in the locale's way, so Cyrillic names match too.
export const matchesText = (needle: string, ...texts: string[]) => {
  const folded = needle.trim().toLocaleLowerCase();
  return folded === '' || texts.some((text) => text.toLocaleLowerCase().includes(folded));
};

export function filterSchedules(schedules: readonly SupplySchedule[], filters: ScheduleFilters, today: string): SupplySchedule[] {
  return schedules.filter(
    (schedule) =>
      matchesText(filters.search, schedule.counterpartyName, schedule.contractName) &&
      (filters.status === 'all' || schedule.status === filters.status) &&
      (!filters.fromDate || schedule.plannedDate >= filters.fromDate) &&
      (!filters.toDate || schedule.plannedDate <= filters.toDate) &&
      (!filters.overdueOnly || isOverdue(schedule, today)),
  );
}

function sectionOf(schedule: SupplySchedule, today: string): ScheduleSectionKey {
  if (schedule.status === 'planned') return schedule.plannedDate < today ? 'overdue' : 'upcoming';
  return schedule.status;
}

const SECTION_ORDER: readonly ScheduleSectionKey[] = ['overdue', 'upcoming', 'completed', 'cancelled'];

// The shown part of the list, grouped in the fixed order; empty sections are left out.
export function scheduleSections(shown: readonly SupplySchedule[], today: string): ScheduleSection[] {
  const groups = new Map<ScheduleSectionKey, SupplySchedule[]>(SECTION_ORDER.map((key) => [key, []]));
  for (const schedule of shown) groups.get(sectionOf(schedule, today))?.push(schedule);
  return SECTION_ORDER.map((key) => ({ key, schedules: groups.get(key) ?? [] })).filter((section) => section.schedules.length > 0);
}

// How many more "show more" adds.
export const moreCount = (total: number, shown: number) => Math.max(0, Math.min(SCHEDULE_PAGE_SIZE, total - shown));
