import type { ReactNode } from 'react';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import type { SupplyContractSummary } from '../types';
import { ContractStatusBadge } from './ContractStatusBadge';
import { DebtFigure } from './DebtFigure';

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="min-w-0">
      <dt className="text-[12px] text-fg-tertiary">{label}</dt>
      <dd className="mt-0.5 break-words text-[14px] text-fg">{children}</dd>
    </div>
  );
}

export function ContractInfoPanel({ contract }: { contract: SupplyContractSummary }) {
  const t = useTranslate();
  return (
    <div className="flex flex-col gap-4">
      <dl className="grid grid-cols-2 gap-3">
        <Fact label={t('supplier.client', 'Покупатель')}>{contract.counterpartyName || '—'}</Fact>
        <Fact label={t('common.status', 'Статус')}>
          <ContractStatusBadge status={contract.status} />
        </Fact>
        <Fact label={t('supplier.paymentTerms', 'Условия оплаты')}>{fillPlaceholders(t('supplier.days', '{count} дней'), { count: contract.paymentTermsDays })}</Fact>
        <Fact label={t('supplier.contractItems', 'Позиции договора')}>{contract.itemsCount}</Fact>
      </dl>
      <section className="rounded-lg bg-subtle p-3">
        <h3 className="mb-2 text-[13px] font-semibold text-fg">{t('supplier.finances', 'Финансы')}</h3>
        <dl className="grid grid-cols-3 gap-2" data-contract-finances>
          <Fact label={t('supplier.delivered', 'Отгружено')}>{formatMoney(contract.totalDelivered)}</Fact>
          <Fact label={t('supplier.paid', 'Оплачено')}>{formatMoney(contract.totalPaid)}</Fact>
          <Fact label={t('supplier.debt', 'Долг')}>
            <DebtFigure debt={contract.debt} />
          </Fact>
        </dl>
      </section>
      {contract.note && <Fact label={t('supplier.note', 'Примечание')}>{contract.note}</Fact>}
    </div>
  );
}
