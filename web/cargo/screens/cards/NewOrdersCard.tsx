// The dashboard's card of incoming orders waiting to be handled; shown with the cargo figures.
import { ShoppingBag } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { formatNumber, useTranslate } from '@/i18n';
import { StatCard, TONE_COLORS } from '@/reports';
import { useCargoDashboardFigures } from '../../hooks/useCargoDashboardFigures';
import { useNewOrdersCount } from '../../hooks/useNewOrdersCount';

export default function NewOrdersCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const figures = useCargoDashboardFigures(businessId, ready);
  const count = useNewOrdersCount();
  if (!figures) return null;
  const waiting = count !== undefined && count > 0;
  return (
    <StatCard
      testId="card-newOrders"
      label={t('dashboard.stats.newOrders', 'Новые заказы')}
      // Until the count is read, no figure rather than a wrong 0.
      value={count === undefined ? '—' : formatNumber(count)}
      sub={t('dashboard.stats.newOrdersSub', 'Ожидают обработки')}
      color={waiting ? TONE_COLORS.red : TONE_COLORS.amber}
      icon={<ShoppingBag className="size-4" />}
      alert={waiting}
      onClick={() => void navigate('/orders')}
    />
  );
}
