// The dashboard's card of supply contract debts: delivered minus paid over the active contracts.
import { Truck } from 'lucide-react';
import { useNavigate } from 'react-router';
import type { DashboardCardProps } from '@/app/featureContract';
import { formatMoney, useTranslate } from '@/i18n';
import { StatCard, TONE_COLORS } from '@/reports';
import { useSupplyDebtTotal } from '../../hooks/useSupplyDebtTotal';

export default function SupplyDebtCard({ businessId, ready }: DashboardCardProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const debt = useSupplyDebtTotal(businessId, ready);
  if (debt === undefined) return null;
  return (
    <StatCard
      testId="card-debts-supplier"
      label={t('dashboard.stats.supplierDebt', 'Supply contract debts')}
      value={formatMoney(debt)}
      color={debt > 0 ? TONE_COLORS.red : TONE_COLORS.grey}
      icon={<Truck className="size-4" />}
      alert={debt > 0}
      onClick={() => void navigate('/supplier')}
    />
  );
}
