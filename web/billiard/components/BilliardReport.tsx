// The billiard club's revenue on the reports screen: totals, a bar per day and the tables by revenue.
import { Card, EmptyState, Spinner, Tabs } from '@/app/ui';
import { fillPlaceholders, formatMoney, formatNumber, useTranslate } from '@/i18n';
import { formatDurationMinutes } from '../rules/durations';
import { billiardReportTotals, dayBarHeightPx, dayLabel, DAY_BAR_PX, REPORT_DAY_CHOICES, tableRevenueShare, type BilliardReportDays } from '../rules/reportFigures';
import type { BilliardDailyStat, BilliardTableStat } from '../types';

export interface BilliardReportProps {
  days: BilliardReportDays;
  onDays: (days: BilliardReportDays) => void;
  daily: readonly BilliardDailyStat[];
  tables: readonly BilliardTableStat[];
  loading: boolean;
  failed: boolean;
}

const DAY_KEYS: Record<BilliardReportDays, [string, string]> = {
  7: ['reports.days7', '7 days'],
  14: ['reports.days14', '14 days'],
  30: ['reports.days30', '30 days'],
  90: ['reports.days90', '3 mo.'],
};

export function BilliardReport({ days, onDays, daily, tables, loading, failed }: BilliardReportProps) {
  const t = useTranslate();
  const totals = billiardReportTotals(daily);
  const dayTabs = REPORT_DAY_CHOICES.map((choice) => ({ key: String(choice), label: t(...DAY_KEYS[choice]) }));
  const tiles = [
    { key: 'revenue', label: t('finance.revenue', 'Revenue'), value: formatMoney(totals.revenue) },
    { key: 'sessions', label: t('reports.billiard.sessions', 'Sessions'), value: formatNumber(totals.sessions) },
    { key: 'average', label: t('reports.billiard.averageCheck', 'Average bill'), value: formatMoney(totals.averageCheck) },
  ];
  const firstRevenue = tables[0]?.revenue ?? 0;

  return (
    <div className="flex min-w-0 flex-col gap-4" data-testid="billiard-report">
      <Tabs tabs={dayTabs} activeKey={String(days)} onChange={(key) => onDays(Number(key) as BilliardReportDays)} className="self-start" />
      {loading ? (
        <div className="flex items-center gap-3 text-[14px] text-fg-secondary">
          <Spinner />
          {t('reports.loading', 'Building the report…')}
        </div>
      ) : failed ? (
        <EmptyState title={t('common.loadError', 'Could not load the data')} />
      ) : (
        <>
          <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
            {tiles.map((tile) => (
              <Card key={tile.key} className="flex min-w-0 flex-col gap-1" data-testid={`billiard-report-${tile.key}`}>
                <p className="text-[13px] text-fg-secondary">{tile.label}</p>
                <p className="text-[20px] font-semibold tabular-nums text-fg [overflow-wrap:anywhere]">{tile.value}</p>
              </Card>
            ))}
          </div>
          <Card className="flex min-w-0 flex-col gap-3">
            <p className="text-[14px] font-semibold text-fg">{t('reports.billiard.dailyRevenue', 'Daily revenue')}</p>
            {daily.length === 0 ? (
              <p className="text-[13px] text-fg-tertiary">{t('reports.emptyPeriod', 'No data for the selected period')}</p>
            ) : (
              <div className="flex items-end gap-2 overflow-x-auto pb-1" data-testid="billiard-report-days">
                {daily.map((day) => (
                  <div
                    key={day.date}
                    className="flex w-16 shrink-0 flex-col items-center gap-1"
                    title={fillPlaceholders(t('reports.billiard.tooltip', '{date}: {sessions} sessions, {revenue}'), {
                      date: day.date,
                      sessions: day.sessions,
                      revenue: formatMoney(day.revenue),
                    })}
                  >
                    <span className="max-w-full truncate text-[11px] tabular-nums text-fg-secondary" data-clamped>{formatMoney(day.revenue)}</span>
                    <div className="flex w-full items-end" style={{ height: DAY_BAR_PX }}>
                      <div className="w-full rounded-t bg-primary" style={{ height: dayBarHeightPx(day.revenue, daily) }} />
                    </div>
                    <span className="text-[11px] tabular-nums text-fg-tertiary">{dayLabel(day.date)}</span>
                  </div>
                ))}
              </div>
            )}
          </Card>
          {tables.length > 0 && (
            <div className="overflow-x-auto rounded-lg border border-line">
              <table className="w-full min-w-[520px] text-[13px]" data-testid="billiard-report-tables">
                <thead className="bg-subtle text-left text-fg-secondary">
                  <tr>
                    <th className="px-3 py-2 font-medium">{t('reports.billiard.table', 'Table')}</th>
                    <th className="px-3 py-2 text-right font-medium">{t('reports.billiard.sessions', 'Sessions')}</th>
                    <th className="px-3 py-2 text-right font-medium">{t('reports.billiard.avgTime', 'Average time')}</th>
                    <th className="px-3 py-2 text-right font-medium">{t('finance.revenue', 'Revenue')}</th>
                    <th className="w-[30%] px-3 py-2" aria-hidden />
                  </tr>
                </thead>
                <tbody>
                  {tables.map((table, index) => (
                    <tr key={`${index}-${table.tableName}`} className="border-t border-line text-fg">
                      <td className="px-3 py-2 [overflow-wrap:anywhere]">
                        {index === 0 && <span className="mr-1 text-warning">★</span>}
                        {table.tableName}
                      </td>
                      <td className="px-3 py-2 text-right tabular-nums">{formatNumber(table.sessions)}</td>
                      <td className="whitespace-nowrap px-3 py-2 text-right">{formatDurationMinutes(table.avgMinutes, t)}</td>
                      <td className="whitespace-nowrap px-3 py-2 text-right tabular-nums">{formatMoney(table.revenue)}</td>
                      <td className="px-3 py-2">
                        <div className="h-2 w-full rounded-full bg-inset">
                          <div className="h-2 rounded-full bg-primary" style={{ width: `${tableRevenueShare(table.revenue, firstRevenue)}%` }} />
                        </div>
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}
        </>
      )}
    </div>
  );
}
