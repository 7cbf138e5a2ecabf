import { useState } from 'react';
import { Spinner } from '@/app/ui';
import { formatMoney, getCurrentLocale, useTranslate } from '@/i18n';
import { monthLabel } from '../rules/monthLabel';
import { CHART, LOSS_COLOUR, PROFIT_COLOUR, TOOLTIP, tooltipPosition, trendChartLayout } from '../rules/trendChart';
import type { MonthlyTrendRow } from '../types';

const PLOT_RIGHT = CHART.left + CHART.plotWidth;
const LABEL_Y = CHART.top + CHART.plotHeight;

export function FinanceTrendChart({ rows, isLoading }: { rows: MonthlyTrendRow[]; isLoading: boolean }) {
  const t = useTranslate();
  const [hovered, setHovered] = useState<number | null>(null);
  if (isLoading) {
    return (
      <div className="flex h-[220px] items-center justify-center">
        <Spinner />
      </div>
    );
  }
  if (rows.length === 0) return <p className="py-10 text-center text-[13px] text-fg-secondary">{t('finance.empty.chart', 'No chart data')}</p>;

  const layout = trendChartLayout(rows);
  const locale = getCurrentLocale();
  const slot = hovered === null ? null : layout.slots[hovered];
  const tip = slot ? tooltipPosition(slot.centre, slot.anchorY) : null;
  const tooltipRows = slot
    ? [
        [t('finance.revenue', 'Revenue'), slot.row.revenue, undefined],
        [t('finance.cogsShort', 'COGS'), slot.row.cogs, undefined],
        [t('finance.grossProfitShort', 'Gross profit'), slot.row.grossProfit, undefined],
        [t('finance.netProfitShort', 'Net profit'), slot.row.netProfit, slot.loss ? LOSS_COLOUR : PROFIT_COLOUR],
      ] as const
    : [];

  return (
    <div className="w-full">
      <div className="mb-2 flex flex-wrap gap-x-4 gap-y-1 text-[12px] text-fg-secondary">
        <Legend swatch="bg-primary/20" label={t('finance.revenue', 'Revenue')} />
        <Legend swatch="bg-[#16a34a]" label={t('finance.netProfit', 'Net profit')} />
        <Legend swatch="bg-[#dc2626]" label={t('finance.loss', 'Loss')} />
      </div>
      <svg viewBox={`0 0 ${CHART.width} ${CHART.height}`} className="block h-auto w-full text-fg-secondary" role="img" aria-label={t('finance.tabs.summary', 'Summary')} onMouseLeave={() => setHovered(null)} data-trend-chart>
        {layout.grid.map((line) => (
          <g key={line.value}>
            <line
              x1={CHART.left}
              x2={PLOT_RIGHT}
              y1={line.y}
              y2={line.y}
              stroke="currentColor"
              strokeOpacity={line.zero ? 0.6 : 0.2}
              strokeWidth={line.zero ? 1.5 : 1}
              strokeDasharray={line.zero ? undefined : '3 3'}
            />
            <text x={CHART.left - 6} y={line.y} textAnchor="end" dominantBaseline="middle" fontSize={10} fill="currentColor">
              {line.label}
            </text>
          </g>
        ))}
        {layout.slots.map((s, i) => {
          const label = monthLabel(s.row.month, locale);
          return (
            <g key={s.row.month} data-month={s.row.month}>
              <rect {...s.revenueBar} rx={2} className="fill-primary" fillOpacity={0.2} />
              <rect {...s.netBar} rx={2} fill={s.loss ? LOSS_COLOUR : PROFIT_COLOUR} fillOpacity={0.85} data-net />
              <text x={s.centre} y={LABEL_Y + 10} textAnchor="middle" dominantBaseline="hanging" fontSize={10} fill="currentColor" fontWeight={hovered === i ? 700 : 400}>
                {label.name}
              </text>
              <text x={s.centre} y={LABEL_Y + 22} textAnchor="middle" dominantBaseline="hanging" fontSize={9} fill="currentColor" fillOpacity={0.7} fontWeight={hovered === i ? 700 : 400}>
                {label.year}
              </text>
              <rect x={s.x} y={CHART.top} width={s.width} height={CHART.plotHeight} fill="transparent" onMouseEnter={() => setHovered(i)} />
            </g>
          );
        })}
        {layout.netLine.length > 0 && (
          <polyline
            points={layout.netLine.map((p) => `${p.x},${p.y}`).join(' ')}
            fill="none"
            stroke={PROFIT_COLOUR}
            strokeWidth={1.5}
            strokeOpacity={0.5}
            strokeDasharray="4 2"
            pointerEvents="none"
          />
        )}
        {slot && tip && (
          <g pointerEvents="none" transform={`translate(${tip.left}, ${tip.top})`} data-tooltip>
            <rect width={TOOLTIP.width} height={TOOLTIP.height} rx={6} className="fill-[var(--card-bg)]" stroke="currentColor" strokeOpacity={0.25} />
            <text x={10} y={20} fontSize={12} fontWeight={700} className="fill-[var(--color-fg,currentColor)]">
              {monthLabel(slot.row.month, locale).name} {slot.row.month.slice(0, 4)}
            </text>
            {tooltipRows.map(([name, value, colour], row) => (
              <g key={name} fontSize={11}>
                <text x={10} y={40 + row * 16} fill="currentColor">
                  {name}
                </text>
                <text x={TOOLTIP.width - 10} y={40 + row * 16} textAnchor="end" fill={colour ?? 'currentColor'} fontWeight={colour ? 700 : 400}>
                  {formatMoney(value)}
                </text>
              </g>
            ))}
          </g>
        )}
      </svg>
    </div>
  );
}

function Legend({ swatch, label }: { swatch: string; label: string }) {
  return (
    <span className="inline-flex items-center gap-1.5">
      <span className={`size-2.5 rounded-sm ${swatch}`} />
      {label}
    </span>
  );
}
