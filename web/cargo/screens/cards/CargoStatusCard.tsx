// The dashboard's card of deliveries: those under way, with the pending ones and today's delivered below.
import { Truck } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { fillPlaceholders, formatNumber, useTranslate } from '@/i18n';
import { StatCard, TONE_COLORS } from '@/reports';
import { useCargoDashboardFigures } from '../../hooks/useCargoDashboardFigures';

export default function CargoStatusCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const figures = useCargoDashboardFigures(businessId, ready);
  if (!figures) return null;
  return (
    <StatCard
      testId="card-cargoStatus"
      label={t('dashboard.stats.activeDeliveries', 'Active deliveries')}
      value={formatNumber(figures.activeDeliveries)}
      sub={fillPlaceholders(t('dashboard.stats.cargoSub', 'Pending: {pending} · Delivered today: {delivered}'), {
        pending: figures.pendingOrders,
        delivered: figures.todayDelivered,
      })}
      color={TONE_COLORS.amber}
      icon={<Truck className="size-4" />}
      onClick={() => void navigate('/cargo')}
    />
  );
}
