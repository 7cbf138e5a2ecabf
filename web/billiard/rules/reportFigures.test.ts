import { describe, expect, it } from 'vitest';
import type { BilliardDailyStat } from '../types';
import { billiardReportTotals, dayBarHeightPx, dayLabel, tableRevenueShare } from './reportFigures';

const day = (date: string, sessions: number, revenue: number): BilliardDailyStat => ({ date, sessions, revenue });

describe('the billiard report figures', () => {
  it.each([
    ['no days', [], { revenue: 0, sessions: 0, averageCheck: 0 }],
    ['days without games', [day('2026-12-01', 0, 0)], { revenue: 0, sessions: 0, averageCheck: 0 }],
    // 0.1 + 0.2 in floats is 0.30000000000000004.
    ['cents summed exactly', [day('2026-12-01', 1, 0.1), day('2026-12-02', 2, 0.2)], { revenue: 0.3, sessions: 3, averageCheck: 0.1 }],
    ['the average rounded to the cent', [day('2026-12-01', 3, 1000)], { revenue: 1000, sessions: 3, averageCheck: 333.33 }],
  ])('totals of %s', (_name, days, totals) => {
    expect(billiardReportTotals(days)).toEqual(totals);
  });

  const days = [day('2026-12-01', 1, 500), day('2026-12-02', 2, 1000), day('2026-12-03', 0, 0)];
  it.each([
    ['the best day fills the bar', 1000, days, 64],
    ['half of the best day', 500, days, 32],
    ['a day without revenue shows a stub', 0, days, 2.56],
    ['all days at 0 show stubs, not a division by 0', 0, [day('2026-12-01', 0, 0)], 2.56],
  ])('%s', (_name, revenue, list, px) => {
    expect(dayBarHeightPx(revenue, list)).toBeCloseTo(px, 6);
  });

  it.each([
    [3000, 3000, 100],
    [750, 3000, 25],
    [0, 0, 0],
  ])('table bar of %d against %d is %d %%', (revenue, first, share) => {
    expect(tableRevenueShare(revenue, first)).toBe(share);
  });

  it('labels a day by its month and day', () => {
    expect(dayLabel('2026-12-14')).toBe('12-14');
  });
});
