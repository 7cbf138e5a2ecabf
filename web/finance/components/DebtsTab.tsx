import type { TableColumn } from '@/app/ui';
import { SectionHeader } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';
import type { ClientDebtRow } from '../types';
import { RowsView } from './RowsView';

export interface DebtsTabProps {
  clientDebts: ClientDebtRow[];
  clientDebtsLoading: boolean;
  clientDebtTotal: number;
  viewMode: FinanceViewMode;
}

export function DebtsTab({ clientDebts, clientDebtsLoading, clientDebtTotal, viewMode }: DebtsTabProps) {
  const t = useTranslate();
  const columns: TableColumn<ClientDebtRow>[] = [
    { key: 'client', header: t('supplier.client', 'Client'), render: (r) => <span className="break-words font-medium">{r.clientName}</span> },
    { key: 'phone', header: t('cp.phone', 'Phone'), render: (r) => r.phone ?? '—' },
    { key: 'purchases', header: t('finance.purchases', 'Purchases'), align: 'right', render: (r) => formatMoney(r.totalPurchases) },
    { key: 'paid', header: t('supplier.paid', 'Paid'), align: 'right', render: (r) => formatMoney(r.totalPaid) },
    { key: 'debt', header: t('supplier.debt', 'Debt'), align: 'right', render: (r) => <span className="font-semibold text-error-text">{formatMoney(r.debt)}</span> },
  ];
  return (
    <section className="flex flex-col gap-2">
      <SectionHeader title={t('finance.debts.client', 'Client debts')} />
      <RowsView
        columns={columns}
        rows={clientDebts}
        rowKey={(r) => r.clientId}
        isLoading={clientDebtsLoading}
        viewMode={viewMode}
        emptyTitle={t('finance.debts.noClientDebts', 'No client debts')}
        cardTitle={(r) => r.clientName}
        footer={
          (viewMode === 'list' || clientDebtTotal > 0) && (
            <div className="flex justify-end gap-2 px-3 text-[14px] font-semibold" data-debt-total>
              <span>{t('finance.totalLabel', 'Total:')}</span>
              <span className="text-error-text">{formatMoney(clientDebtTotal)}</span>
            </div>
          )
        }
      />
    </section>
  );
}
