import type { TableColumn } from '@/app/ui';
import { SectionHeader } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';
import type { SupplyDebtRow } from '@/supply';
import type { ClientDebtRow } from '../types';
import { RowsView } from './RowsView';

export interface DebtsTabProps {
  clientDebts: ClientDebtRow[];
  clientDebtsLoading: boolean;
  clientDebtTotal: number;
  supplierDebts: SupplyDebtRow[];
  supplierDebtsLoading: boolean;
  supplierDebtTotal: number;
  viewMode: FinanceViewMode;
}

export function DebtsTab(props: DebtsTabProps) {
  const { clientDebts, clientDebtsLoading, clientDebtTotal, viewMode } = props;
  const t = useTranslate();
  const columns: TableColumn<ClientDebtRow>[] = [
    { key: 'client', header: t('supplier.client', 'Client'), render: (r) => <span className="break-words font-medium">{r.clientName}</span> },
    { key: 'phone', header: t('cp.phone', 'Phone'), render: (r) => r.phone ?? '—' },
    { key: 'purchases', header: t('finance.purchases', 'Purchases'), align: 'right', render: (r) => formatMoney(r.totalPurchases) },
    { key: 'paid', header: t('supplier.paid', 'Paid'), align: 'right', render: (r) => formatMoney(r.totalPaid) },
    { key: 'debt', header: t('supplier.debt', 'Debt'), align: 'right', render: (r) => <span className="font-semibold text-error-text">{formatMoney(r.debt)}</span> },
  ];
  const supplierColumns: TableColumn<SupplyDebtRow>[] = [
    { key: 'counterparty', header: t('stock.table.counterparty', 'Counterparty'), render: (r) => <span className="break-words font-medium">{r.counterpartyName}</span> },
    { key: 'contract', header: t('supplier.contract', 'Contract'), render: (r) => <span className="break-words">{r.contractName}</span> },
    { key: 'supplied', header: t('finance.supplied', 'Supplied'), align: 'right', render: (r) => formatMoney(r.totalDelivered) },
    { key: 'paid', header: t('supplier.paid', 'Paid'), align: 'right', render: (r) => formatMoney(r.totalPaid) },
    { key: 'debt', header: t('supplier.debt', 'Debt'), align: 'right', render: (r) => <span className="font-semibold text-error-text">{formatMoney(r.debt)}</span> },
  ];
  return (
    <div className="flex flex-col gap-6">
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
          footer={<DebtTotal show={viewMode === 'list' || clientDebtTotal > 0} total={clientDebtTotal} />}
        />
      </section>
      <section className="flex flex-col gap-2">
        <SectionHeader title={t('finance.debts.supplier', 'Supply contract debts')} />
        <RowsView
          columns={supplierColumns}
          rows={props.supplierDebts}
          rowKey={(r) => r.contractId}
          isLoading={props.supplierDebtsLoading}
          viewMode={viewMode}
          emptyTitle={t('finance.debts.noSupplierDebts', 'No supplier debts')}
          cardTitle={(r) => r.counterpartyName}
          footer={<DebtTotal show={viewMode === 'list' || props.supplierDebtTotal > 0} total={props.supplierDebtTotal} />}
        />
      </section>
    </div>
  );
}

function DebtTotal({ show, total }: { show: boolean; total: number }) {
  const t = useTranslate();
  if (!show) return null;
  return (
    <div className="flex justify-end gap-2 px-3 text-[14px] font-semibold" data-debt-total>
      <span>{t('finance.totalLabel', 'Total:')}</span>
      <span className="text-error-text">{formatMoney(total)}</span>
    </div>
  );
}
