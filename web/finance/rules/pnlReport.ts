// The reports screen's P&L tab: its periods as local calendar dates and the bars of its monthly trend.
import { sumMoney } from '@/app/money';
import { toLocalIsoDate } from '@/i18n';
import type { FinancePeriod } from './periods';
import type { MonthlyTrendRow } from '../types';

export const PNL_REPORT_PERIODS = ['month', 'quarter', 'year', 'custom'] as const;
export type PnlReportPeriod = (typeof PNL_REPORT_PERIODS)[number];

const DAY = /^\d{4}-\d{2}-\d{2}$/;

// Month, quarter and year run from their first day to today; a custom period's empty date counts as today. A
// custom end before its start, or a date that is no date, runs no query.
export function pnlReportRange(period: PnlReportPeriod, customFrom: string, customTo: string, today: Date = new Date()): FinancePeriod | null {
  const to = toLocalIsoDate(today);
  if (period === 'custom') {
    const range = { from: customFrom || to, to: customTo || to };
    return DAY.test(range.from) && DAY.test(range.to) && range.from <= range.to ? range : null;
  }
  const month = period === 'month' ? today.getMonth() : period === 'quarter' ? today.getMonth() - (today.getMonth() % 3) : 0;
  return { from: toLocalIsoDate(new Date(today.getFullYear(), month, 1)), to };
}

export interface PnlTrendBar {
  month: string;
  // The month's number as the label under its pair of bars ("03").
  label: string;
  income: number;
  expenses: number;
  // Heights in percent of the chart: a zero still shows a 2 % stub.
  incomeHeight: number;
  expensesHeight: number;
}

// Income is revenue plus manual income, expenses the cost of goods plus manual expense; one scale for both, at
// least 1. The trend comes newest first; the bars read from the oldest month on the left.
export function pnlTrendBars(rows: readonly MonthlyTrendRow[]): PnlTrendBar[] {
  const pairs = [...rows].reverse().map((row) => ({ month: row.month, income: sumMoney([row.revenue, row.manualIncome]), expenses: sumMoney([row.cogs, row.manualExpense]) }));
  const scale = Math.max(1, ...pairs.map((pair) => Math.max(pair.income, pair.expenses)));
  const height = (value: number) => Math.max(2, (value / scale) * 100);
  return pairs.map((pair) => ({ ...pair, label: pair.month.slice(5), incomeHeight: height(pair.income), expensesHeight: height(pair.expenses) }));
}
