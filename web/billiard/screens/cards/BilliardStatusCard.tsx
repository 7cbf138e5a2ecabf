// The dashboard's card of the billiard club: tables in play, today's revenue and the reservations to come.
import { CircleDot } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import { StatCard } from '@/reports';
import { useBilliardDashboardFigures } from '../../hooks/useBilliardDashboardFigures';

export default function BilliardStatusCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const figures = useBilliardDashboardFigures(businessId, ready);
  if (!figures) return null;
  return (
    <StatCard
      testId="card-billiardStatus"
      label={t('dashboard.stats.billiardActive', 'Tables in play')}
      value={String(figures.activeTables)}
      sub={fillPlaceholders(t('dashboard.stats.billiardSub', 'Revenue: {revenue} · Reservations: {reservations}'), {
        revenue: formatMoney(figures.todayRevenue),
        reservations: figures.upcomingReservations,
      })}
      color="#8b5cf6"
      icon={<CircleDot className="size-4" />}
      onClick={() => void navigate('/billiard')}
    />
  );
}
