// Figures of the reports screen's billiard tab, computed from the daily and per-table statistics.
import { divideRounded, fromMinor, sumMoney, toMinor } from '@/app/money';
import type { BilliardDailyStat } from '../types';

export const REPORT_DAY_CHOICES = [7, 14, 30, 90] as const;
export type BilliardReportDays = (typeof REPORT_DAY_CHOICES)[number];

// The full height of a day's bar in pixels.
export const DAY_BAR_PX = 64;

export interface BilliardReportTotals {
  revenue: number;
  sessions: number;
  averageCheck: number;
}

// Revenue and sessions over the days; the average bill in whole minor units, 0 without sessions.
export function billiardReportTotals(days: readonly BilliardDailyStat[]): BilliardReportTotals {
  const revenue = sumMoney(days.map((day) => day.revenue));
  const sessions = days.reduce((sum, day) => sum + day.sessions, 0);
  const averageCheck = sessions === 0 ? 0 : fromMinor(divideRounded(toMinor(revenue), BigInt(sessions)));
  return { revenue, sessions, averageCheck };
}

// A day's bar: its share of the best day (a day without revenue still shows a 4 % stub), in pixels.
export function dayBarHeightPx(revenue: number, days: readonly BilliardDailyStat[]): number {
  const largest = Math.max(1, ...days.map((day) => day.revenue));
  return (Math.max(4, (revenue / largest) * 100) / 100) * DAY_BAR_PX;
}

// A table's bar: its revenue against the first (best) table's, 0 when that one earned nothing.
export function tableRevenueShare(revenue: number, firstRevenue: number): number {
  return firstRevenue > 0 ? (revenue / firstRevenue) * 100 : 0;
}

// "2026-12-14" is shown as "12-14".
export const dayLabel = (date: string) => date.slice(5);
