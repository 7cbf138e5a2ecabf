import { Users } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { formatMoney, useTranslate } from '@/i18n';
import { StatCard, TONE_COLORS } from '@/reports';
import { useClientDebtTotal } from '../../hooks/useClientDebtTotal';

export default function ClientDebtCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const debt = useClientDebtTotal(businessId, ready);
  if (debt === undefined) return null;
  return (
    <StatCard
      testId="card-debts-crm"
      label={t('dashboard.stats.clientDebt', 'Owed by clients')}
      value={formatMoney(debt)}
      color={debt > 0 ? TONE_COLORS.red : TONE_COLORS.grey}
      icon={<Users className="size-4" />}
      alert={debt > 0}
      onClick={() => void navigate('/crm')}
    />
  );
}
