// Geometry of the monthly trend chart: a 700 × 220 drawing, revenue and net-profit bars per month.
import { formatNumber } from '@/i18n';
import type { MonthlyTrendRow } from '../types';

export const CHART = { width: 700, height: 220, top: 16, right: 16, bottom: 36, left: 64, plotWidth: 620, plotHeight: 168, gridIntervals: 4 } as const;

export const PROFIT_COLOUR = '#16a34a';
export const LOSS_COLOUR = '#dc2626';

// 1234 -> 2000, 99 -> 100, 100 -> 100; 1000 for nothing to show.
export function niceCeiling(value: number): number {
  if (value <= 0) return 1000;
  const power = 10 ** Math.floor(Math.log10(value));
  return Math.ceil(value / power) * power;
}

export function gridLabel(value: number): string {
  const size = Math.abs(value);
  if (size >= 1_000_000) return `${formatNumber(value / 1_000_000, 1)}M`;
  if (size >= 1000) return `${formatNumber(value / 1000)}K`;
  return formatNumber(value);
}

export interface ChartBar {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface ChartSlot {
  row: MonthlyTrendRow;
  x: number;
  width: number;
  centre: number;
  revenueBar: ChartBar;
  netBar: ChartBar;
  netY: number;
  loss: boolean;
  // Where the tooltip points: above the higher of the two bars.
  anchorY: number;
}

export interface TrendChartLayout {
  top: number;
  bottom: number;
  zeroY: number;
  grid: { value: number; y: number; zero: boolean; label: string }[];
  slots: ChartSlot[];
  // Points of the net-profit line; empty with one month.
  netLine: { x: number; y: number }[];
}

// A bar from the zero line to y, whichever side of it y lies.
const bar = (centre: number, width: number, zeroY: number, y: number): ChartBar => ({
  x: centre - width / 2,
  y: Math.min(zeroY, y),
  width,
  height: Math.abs(zeroY - y),
});

// Rows in any order; the slots run oldest first.
export function trendChartLayout(rows: readonly MonthlyTrendRow[]): TrendChartLayout {
  const ordered = [...rows].sort((a, b) => (a.month < b.month ? -1 : a.month > b.month ? 1 : 0));
  const maxRevenue = Math.max(0, ...ordered.map((r) => r.revenue));
  const maxNet = Math.max(0, ...ordered.map((r) => r.netProfit));
  const minNet = Math.min(0, ...ordered.map((r) => r.netProfit));
  const top = niceCeiling(Math.max(maxRevenue, maxNet) * 1.1);
  const bottom = minNet < 0 ? -niceCeiling(Math.abs(minNet) * 1.15) : 0;
  const span = top - bottom;
  const y = (v: number) => CHART.top + CHART.plotHeight - ((v - bottom) / span) * CHART.plotHeight;
  const zeroY = y(0);
  const grid = Array.from({ length: CHART.gridIntervals + 1 }, (_, i) => {
    const value = bottom + (span / CHART.gridIntervals) * i;
    return { value, y: y(value), zero: value === 0, label: gridLabel(value) };
  });
  const width = ordered.length > 0 ? CHART.plotWidth / ordered.length : 0;
  const slots = ordered.map((row, i): ChartSlot => {
    const centre = CHART.left + i * width + width / 2;
    const revenueY = y(row.revenue);
    const netY = y(row.netProfit);
    return {
      row,
      x: CHART.left + i * width,
      width,
      centre,
      revenueBar: bar(centre, Math.max(4, 0.55 * width), zeroY, revenueY),
      netBar: bar(centre, Math.max(3, 0.28 * width), zeroY, netY),
      netY,
      loss: row.netProfit < 0,
      anchorY: Math.min(revenueY, netY, zeroY) - 4,
    };
  });
  return { top, bottom, zeroY, grid, slots, netLine: slots.length > 1 ? slots.map((s) => ({ x: s.centre, y: s.netY })) : [] };
}

export const TOOLTIP = { width: 180, height: 100 } as const;

const within = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

// The tooltip box's corner: centred on the anchor with its bottom 4 units above it, kept inside the drawing
// (above a tall bar it would rise past the top edge).
export const tooltipPosition = (anchorX: number, anchorY: number): { left: number; top: number } => ({
  left: within(anchorX - TOOLTIP.width / 2, 0, CHART.width - TOOLTIP.width),
  top: within(anchorY - 4 - TOOLTIP.height, 0, CHART.height - TOOLTIP.height),
});
