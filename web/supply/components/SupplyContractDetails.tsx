import { useState } from 'react';
import { Button, ResponsiveDialog, Tabs, useConfirm } from '@/app/ui';
import { toLocalIsoDate, useTranslate } from '@/i18n';
import type { ContractDetailsData, ContractDetailsTab } from '../hooks/useContractDetails';
import type { NewSupplyPayment, NewSupplySchedule, SupplyContractItemInput, SupplyContractSummary, SupplyScheduleStatus } from '../types';
import { ContractInfoPanel } from './ContractInfoPanel';
import { ContractItemsPanel } from './ContractItemsPanel';
import { ContractPaymentsPanel, type PaymentDraft } from './ContractPaymentsPanel';
import { ContractSchedulePanel } from './ContractSchedulePanel';

export interface SupplyContractDetailsProps {
  contract: SupplyContractSummary | null;
  details: ContractDetailsData;
  today: string;
  isUpsertingItems: boolean;
  onClose: () => void;
  onEdit: (contract: SupplyContractSummary) => void;
  onScheduleStatus: (id: string, status: SupplyScheduleStatus) => void;
  onReceive: (scheduleId: string) => void;
  onAddPayment: (input: NewSupplyPayment) => void;
  onDeletePayment: (id: string) => void;
  onCreateSchedule: (input: NewSupplySchedule) => void;
  onUpsertItems: (contractId: string, items: SupplyContractItemInput[]) => void;
}

export function SupplyContractDetails(props: SupplyContractDetailsProps) {
  const { contract, details, today } = props;
  const t = useTranslate();
  const confirm = useConfirm();
  const [draft, setDraft] = useState<PaymentDraft>(() => ({ amount: '', paidAt: toLocalIsoDate(), note: '' }));
  const [draftFor, setDraftFor] = useState(contract?.id ?? null);
  // Another contract starts with an empty amount and note; the date stays.
  if ((contract?.id ?? null) !== draftFor) {
    setDraftFor(contract?.id ?? null);
    setDraft((current) => ({ ...current, amount: '', note: '' }));
  }
  if (!contract) return null;

  const tabs: { key: ContractDetailsTab; label: string }[] = [
    { key: 'info', label: t('supplier.detail.tabs.info', 'Инфо') },
    { key: 'items', label: t('supplier.detail.tabs.items', 'Товары') },
    { key: 'schedule', label: t('supplier.detail.tabs.schedule', 'График') },
    { key: 'payments', label: t('supplier.detail.tabs.payments', 'Оплаты') },
  ];
  const deletePayment = async (id: string) => {
    const yes = await confirm({
      title: t('supplier.payment.deleteConfirm.title', 'Удалить оплату?'),
      message: t('supplier.payment.deleteConfirm.message', 'Оплата будет удалена, долг пересчитается.'),
      confirmLabel: t('common.delete', 'Удалить'),
      variant: 'danger',
    });
    if (yes) props.onDeletePayment(id);
  };
  return (
    <ResponsiveDialog
      open
      onClose={props.onClose}
      size="md"
      title={contract.name}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="outline" onClick={props.onClose}>
            {t('common.close', 'Закрыть')}
          </Button>
          <Button onClick={() => props.onEdit(contract)}>{t('common.edit', 'Изменить')}</Button>
        </div>
      }
    >
      <div className="flex min-w-0 flex-col gap-4">
        <Tabs tabs={tabs} activeKey={details.tab} onChange={(key) => details.setTab(key as ContractDetailsTab)} />
        {details.tab === 'info' && <ContractInfoPanel contract={contract} />}
        {details.tab === 'items' && (
          <ContractItemsPanel
            items={details.items}
            isLoading={details.itemsLoading}
            editing={details.editingItems}
            products={details.products}
            categories={details.categories}
            isSaving={props.isUpsertingItems}
            onEditing={details.setEditingItems}
            onSave={(items) => props.onUpsertItems(contract.id, items)}
          />
        )}
        {details.tab === 'schedule' && (
          <ContractSchedulePanel
            contractId={contract.id}
            schedules={details.schedules}
            isLoading={details.schedulesLoading}
            today={today}
            onCreate={props.onCreateSchedule}
            onReceive={props.onReceive}
            onStatus={props.onScheduleStatus}
          />
        )}
        {details.tab === 'payments' && (
          <ContractPaymentsPanel
            payments={details.payments}
            isLoading={details.paymentsLoading}
            draft={draft}
            onDraft={(change) => setDraft((current) => ({ ...current, ...change }))}
            onAdd={(amount) => {
              props.onAddPayment({ contractId: contract.id, amount, paidAt: draft.paidAt, note: draft.note.trim() || null });
              setDraft((current) => ({ ...current, amount: '', note: '' }));
            }}
            onDelete={(payment) => void deletePayment(payment.id)}
          />
        )}
      </div>
    </ResponsiveDialog>
  );
}
