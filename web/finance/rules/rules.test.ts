import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { MonthlyTrendRow } from '../types';
import { monthLabel } from './monthLabel';
import { periodOf } from './periods';
import { pnlReportRange, pnlTrendBars } from './pnlReport';
import { CHART, gridLabel, niceCeiling, tooltipPosition, trendChartLayout } from './trendChart';

const month = (m: string, revenue: number, netProfit: number): MonthlyTrendRow => ({
  month: m,
  revenue,
  cogs: 0,
  grossProfit: revenue,
  manualIncome: 0,
  manualExpense: 0,
  netProfit,
});

describe('trend chart geometry', () => {
  it.each([
    [1234, 2000],
    [99, 100],
    [100, 100],
    [11_000, 20_000],
    [0, 1000],
    [-5, 1000],
  ])('nice ceiling of %d is %d', (value, ceiling) => {
    expect(niceCeiling(value)).toBe(ceiling);
  });

  it.each([
    [2_500_000, '2,5M'],
    [-3000, '-3K'],
    [20_000, '20K'],
    [250, '250'],
    [0, '0'],
  ])('grid label of %d is %s', (value, label) => {
    expect(gridLabel(value)).toBe(label);
  });

  it('all zero: a 0 … 1000 scale with the zero line at the bottom of the plot', () => {
    const layout = trendChartLayout([month('2026-01', 0, 0), month('2026-02', 0, 0)]);
    expect([layout.top, layout.bottom, layout.zeroY]).toEqual([1000, 0, CHART.top + CHART.plotHeight]);
    expect(layout.slots.map((s) => s.revenueBar.height)).toEqual([0, 0]);
    expect(layout.grid.filter((g) => g.zero).map((g) => g.y)).toEqual([184]);
  });

  it('a loss: the scale reaches below zero and the net bar hangs under the zero line in red', () => {
    const layout = trendChartLayout([month('2026-02', 10_000, -2000), month('2026-01', 5000, 1000)]);
    expect([layout.top, layout.bottom]).toEqual([20_000, -3000]);
    expect(layout.grid.map((g) => g.value)).toEqual([-3000, 2750, 8500, 14_250, 20_000]);
    const [january, february] = layout.slots;
    expect([january.row.month, february.row.month]).toEqual(['2026-01', '2026-02']);
    expect(february.loss).toBe(true);
    expect(february.netBar.y).toBeCloseTo(layout.zeroY, 9);
    expect(february.netBar.y + february.netBar.height).toBeCloseTo(CHART.top + CHART.plotHeight - (1000 / 23_000) * CHART.plotHeight, 9);
    expect(february.revenueBar.y + february.revenueBar.height).toBeCloseTo(layout.zeroY, 9);
    expect(february.anchorY).toBeCloseTo(february.revenueBar.y - 4, 9);
    expect(layout.netLine).toHaveLength(2);
  });

  it('one month fills the plot and draws no line; twelve months get 620 / 12 each, bars at least 4 and 3 wide', () => {
    const one = trendChartLayout([month('2026-05', 100, 50)]);
    expect([one.slots[0].width, one.slots[0].centre, one.netLine]).toEqual([620, 64 + 310, []]);
    const twelve = trendChartLayout(Array.from({ length: 12 }, (_, i) => month(`2025-${String(i + 1).padStart(2, '0')}`, 100, 10)));
    expect(twelve.slots[11].width).toBeCloseTo(620 / 12, 9);
    expect(twelve.slots[11].centre).toBeCloseTo(64 + 11 * (620 / 12) + 620 / 24, 9);
    const many = trendChartLayout(Array.from({ length: 300 }, (_, i) => month(`${1800 + i}-01`, 1, 1)));
    expect([many.slots[0].revenueBar.width, many.slots[0].netBar.width]).toEqual([4, 3]);
  });

  it.each([
    [10, 150, { left: 0, top: 46 }],
    [300, 150, { left: 210, top: 46 }],
    [690, 150, { left: 520, top: 46 }],
    [300, 30, { left: 210, top: 0 }],
  ])('a tooltip anchored at %d, %d sits at %j inside the drawing', (x, y, position) => {
    expect(tooltipPosition(x, y)).toEqual(position);
  });
});

const originalTz = process.env.TZ;
afterEach(() => {
  process.env.TZ = originalTz;
});

describe('periods', () => {
  // 00:30 on March 1 five hours east of UTC is still February 28 in UTC.
  const today = new Date('2026-03-01T00:30:00+05:00');
  beforeEach(() => {
    process.env.TZ = 'Asia/Almaty';
  });

  it.each([
    ['7d', { from: '2026-02-23', to: '2026-03-01' }],
    ['30d', { from: '2026-01-31', to: '2026-03-01' }],
    ['90d', { from: '2025-12-02', to: '2026-03-01' }],
    ['365d', { from: '2025-03-02', to: '2026-03-01' }],
    ['unknown', { from: '2026-01-31', to: '2026-03-01' }],
  ])('%s counts back from the local day', (preset, period) => {
    expect(periodOf(preset, '', '', today)).toEqual(period);
  });

  it.each([
    ['2026-03-01', '2026-03-31', { from: '2026-03-01', to: '2026-03-31' }],
    ['2026-03-05', '2026-03-05', { from: '2026-03-05', to: '2026-03-05' }],
    ['', '2026-03-31', null],
    ['2026-03-01', '', null],
    ['2026-03-31', '2026-03-01', null],
  ])('custom %s … %s', (from, to, period) => {
    expect(periodOf('custom', from, to, today)).toEqual(period);
  });
});

describe('month labels', () => {
  // West of UTC a month parsed as a UTC instant would be the month before.
  beforeEach(() => {
    process.env.TZ = 'America/Los_Angeles';
  });
  it.each([
    ['2026-03', 'en', 'Mar', '26'],
    ['2026-01', 'ru', 'янв.', '26'],
    ['1999-12', 'pt_BR', 'dez.', '99'],
  ])('%s in %s', (m, locale, name, year) => {
    expect(monthLabel(m, locale)).toEqual({ name, year });
  });
});

describe('the P&L report', () => {
  // 00:30 on April 1 five hours east of UTC is still March 31 in UTC.
  const today = new Date('2026-04-01T00:30:00+05:00');
  const before = process.env.TZ;
  beforeEach(() => {
    process.env.TZ = 'Asia/Almaty';
  });
  afterEach(() => {
    process.env.TZ = before;
  });

  it.each([
    ['month', '', '', { from: '2026-04-01', to: '2026-04-01' }],
    ['quarter', '', '', { from: '2026-04-01', to: '2026-04-01' }],
    ['year', '', '', { from: '2026-01-01', to: '2026-04-01' }],
    ['custom', '2026-02-10', '2026-03-05', { from: '2026-02-10', to: '2026-03-05' }],
    ['custom', '2026-03-05', '', { from: '2026-03-05', to: '2026-04-01' }],
    ['custom', '', '', { from: '2026-04-01', to: '2026-04-01' }],
    ['custom', '2026-03-05', '2026-02-10', null],
  ] as const)('%s %j … %j', (period, from, to, range) => {
    expect(pnlReportRange(period, from, to, today)).toEqual(range);
  });

  it('puts a quarter at its first month', () => {
    expect(pnlReportRange('quarter', '', '', new Date(2026, 7, 20))).toEqual({ from: '2026-07-01', to: '2026-08-20' });
  });

  it('scales income and expenses together, with a 2 % stub for zero, the oldest month first', () => {
    const rows: MonthlyTrendRow[] = [
      { ...month('2026-03', 0, 0), manualExpense: 0.2 },
      { ...month('2026-02', 300, 0), cogs: 100, manualIncome: 100, manualExpense: 0.1 },
    ];
    expect(pnlTrendBars(rows)).toEqual([
      { month: '2026-02', label: '02', income: 400, expenses: 100.1, incomeHeight: 100, expensesHeight: 25.025 },
      { month: '2026-03', label: '03', income: 0, expenses: 0.2, incomeHeight: 2, expensesHeight: 2 },
    ]);
    expect(pnlTrendBars([month('2026-01', 0, 0)])).toEqual([{ month: '2026-01', label: '01', income: 0, expenses: 0, incomeHeight: 2, expensesHeight: 2 }]);
  });
});
