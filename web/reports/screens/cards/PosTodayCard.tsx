import { ShoppingCart } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import { StatCard } from '../../components/StatCard';
import { usePosTodayFigures } from '../../hooks/useModuleCards';

export default function PosTodayCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const summary = usePosTodayFigures(businessId, ready);
  if (!summary) return null;
  return (
    <StatCard
      testId="card-todayPos"
      label={t('dashboard.stats.todayPos', 'Sales today')}
      value={formatMoney(summary.netRevenue)}
      sub={fillPlaceholders(t('dashboard.stats.todayPosSub', '{count} receipts · {sessions} shifts'), { count: summary.receiptCount, sessions: summary.activeSessions })}
      color="#0ea5e9"
      icon={<ShoppingCart className="size-4" />}
      onClick={() => void navigate('/pos')}
    />
  );
}
