// ABC classes from revenues in whole minor units, so that a cumulative share of exactly 95 % is 95 and not a
// float above it.
import type { AbcClass, AbcRow } from '../types';

export interface AbcInput {
  id: string;
  name: string;
  sku: string;
  // Revenue in hundredths, an integer.
  revenueMinor: number;
}

export const A_LIMIT_PERCENT = 80;
export const B_LIMIT_PERCENT = 95;

export function abcClassOf(cumulativeMinor: number, totalMinor: number): AbcClass {
  if (cumulativeMinor * 100 <= totalMinor * A_LIMIT_PERCENT) return 'A';
  if (cumulativeMinor * 100 <= totalMinor * B_LIMIT_PERCENT) return 'B';
  return 'C';
}

// Rows in the order given (revenue descending); without any revenue every row is class C with no share.
export function classifyAbc(rows: readonly AbcInput[]): AbcRow[] {
  const total = rows.reduce((sum, row) => sum + row.revenueMinor, 0);
  let cumulative = 0;
  return rows.map((row) => {
    cumulative += row.revenueMinor;
    const base = { id: row.id, name: row.name, sku: row.sku, revenue: row.revenueMinor / 100 };
    if (total === 0) return { ...base, share: 0, cumShare: 0, class: 'C' };
    return {
      ...base,
      share: (row.revenueMinor / total) * 100,
      cumShare: (cumulative / total) * 100,
      class: abcClassOf(cumulative, total),
    };
  });
}

export interface AbcClassSummary {
  abcClass: AbcClass;
  count: number;
  revenue: number;
  // Whole percent of the total revenue; 0 when there is none.
  sharePercent: number;
}

export function summariseAbc(rows: readonly AbcRow[]): AbcClassSummary[] {
  const totalMinor = rows.reduce((sum, row) => sum + Math.round(row.revenue * 100), 0);
  return (['A', 'B', 'C'] as const).map((abcClass) => {
    const members = rows.filter((row) => row.class === abcClass);
    const minor = members.reduce((sum, row) => sum + Math.round(row.revenue * 100), 0);
    return { abcClass, count: members.length, revenue: minor / 100, sharePercent: totalMinor === 0 ? 0 : Math.round((minor / totalMinor) * 100) };
  });
}
