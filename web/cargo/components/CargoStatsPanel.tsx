import { Card, classNames, StatCardsSkeleton } from '@/app/ui';
import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import type { CargoStats } from '../types';

export interface CargoStatsPanelProps {
  stats: CargoStats | undefined;
  isLoading: boolean;
}

// count / total as a whole percent, 0 without orders.
export const shareOf = (count: number, total: number) => (total > 0 ? Math.round((count / total) * 100) : 0);

function Tile({ label, value, sub, alert }: { label: string; value: string | number; sub?: string; alert?: boolean }) {
  return (
    <Card className="min-w-0">
      <p className="truncate text-[12px] text-fg-secondary">{label}</p>
      <p className={classNames('mt-1 truncate text-[20px] font-semibold', alert ? 'text-error-text' : 'text-fg')}>{typeof value === 'number' ? formatNumber(value) : value}</p>
      {sub && <p className="mt-0.5 text-[11px] text-fg-tertiary">{sub}</p>}
    </Card>
  );
}

export function CargoStatsPanel({ stats, isLoading }: CargoStatsPanelProps) {
  const t = useTranslate();
  if (isLoading || !stats) return <StatCardsSkeleton />;
  const bars: [string, number, string][] = [
    [t('cargo.order.status.pending', 'Pending'), stats.pending, 'bg-fg-tertiary'],
    [t('cargo.order.status.inProgress', 'In transit'), stats.inProgress, 'bg-warning'],
    [t('cargo.order.status.delivered', 'Delivered'), stats.delivered, 'bg-success'],
    [t('cargo.order.status.failed', 'Failed'), stats.failed, 'bg-error'],
  ];
  return (
    <div className="flex flex-col gap-5" data-testid="cargo-stats">
      <section>
        <h2 className="mb-2 text-[14px] font-semibold text-fg">{t('cargo.stats.general', 'General')}</h2>
        <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
          <Tile label={t('cargo.stats.totalOrders', 'Total orders')} value={stats.totalOrders} />
          <Tile label={t('cargo.stats.inProgress', 'In progress')} value={stats.inProgress} sub={t('cargo.stats.inProgressSub', '')} />
          <Tile label={t('cargo.stats.delivered', 'Delivered')} value={stats.delivered} />
          <Tile label={t('cargo.stats.failed', 'Failed')} value={stats.failed} alert={stats.failed > 0} />
        </div>
      </section>
      <section>
        <h2 className="mb-2 text-[14px] font-semibold text-fg">{t('cargo.stats.finance', 'Finance')}</h2>
        <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
          <Tile label={t('cargo.stats.revenue', 'Revenue')} value={formatMoney(stats.totalRevenue)} sub={t('cargo.stats.revenueSub', '')} />
          <Tile label={t('cargo.stats.cod', 'Cash on delivery')} value={formatMoney(stats.totalCod)} />
          <Tile label={t('cargo.stats.activeDrivers', 'Active drivers')} value={stats.activeDrivers} />
          <Tile label={t('cargo.stats.activeVehicles', 'Active vehicles')} value={stats.activeVehicles} />
        </div>
      </section>
      <section>
        <h2 className="mb-2 text-[14px] font-semibold text-fg">{t('cargo.stats.statuses', 'Statuses')}</h2>
        <Card className="flex flex-col gap-3">
          {bars.map(([label, count, color]) => {
            const share = shareOf(count, stats.totalOrders);
            return (
              <div key={label} className="flex flex-col gap-1">
                <div className="flex justify-between gap-2 text-[13px]">
                  <span className="min-w-0 truncate text-fg">{label}</span>
                  <span className="shrink-0 text-fg-secondary">
                    {formatNumber(count)} · {formatNumber(share)}%
                  </span>
                </div>
                <div className="h-2 overflow-hidden rounded-full bg-inset" role="meter" aria-label={label} aria-valuenow={share} aria-valuemin={0} aria-valuemax={100}>
                  <div className={classNames('h-full rounded-full', color)} style={{ width: `${share}%` }} />
                </div>
              </div>
            );
          })}
        </Card>
      </section>
    </div>
  );
}
