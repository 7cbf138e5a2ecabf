import { CalendarClock } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { fillPlaceholders, formatNumber, useTranslate } from '@/i18n';
import { StatCard } from '../../components/StatCard';
import { useExpiryFigures } from '../../hooks/useModuleCards';
import { expiryTone, TONE_COLORS } from '../../rules/moduleCardFigures';

export default function ExpiryCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const figures = useExpiryFigures(businessId, ready);
  if (!figures) return null;
  const sub =
    figures.expired > 0
      ? fillPlaceholders(t('dashboard.stats.expirySub.expired', 'Expired batches: {count}'), { count: figures.expired })
      : figures.alerts === 0
        ? t('dashboard.stats.expirySub.ok', 'All batches are fine')
        : t('dashboard.stats.expirySub.soon', 'Expiring in next 7 days');
  return (
    <StatCard
      testId="card-expiringProducts"
      label={t('dashboard.stats.expiryAlerts', 'Expiry alerts')}
      value={formatNumber(figures.alerts)}
      sub={sub}
      color={TONE_COLORS[expiryTone(figures)]}
      icon={<CalendarClock className="size-4" />}
      alert={figures.expired > 0}
      onClick={() => void navigate('/expiry')}
    />
  );
}
