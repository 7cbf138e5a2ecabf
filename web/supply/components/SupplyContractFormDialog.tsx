import { useState, type FormEvent } from 'react';
import { Button, Input, NumberField, ResponsiveDialog, Select } from '@/app/ui';
import { parseTypedNumber, useTranslate } from '@/i18n';
import { SUPPLY_CONTRACT_STATUSES, type NewSupplyContract, type SupplyContractPatch, type SupplyContractStatus, type SupplyContractSummary } from '../types';
import { SUPPLY_CONTRACT_STATUS_LABELS } from './ContractStatusBadge';

export interface ContractClient {
  id: string;
  name: string;
}

export interface SupplyContractFormDialogProps {
  open: boolean;
  editing: SupplyContractSummary | null;
  clients: ContractClient[];
  businessId: string;
  isSaving: boolean;
  onClose: () => void;
  onCreate: (input: NewSupplyContract) => void;
  onUpdate: (id: string, patch: SupplyContractPatch) => void;
}

interface Fields {
  counterpartyId: string;
  name: string;
  status: SupplyContractStatus;
  paymentTermsDays: string;
  note: string;
}

function startFields(editing: SupplyContractSummary | null, clients: ContractClient[]): Fields {
  if (editing) return { counterpartyId: editing.counterpartyId, name: editing.name, status: editing.status, paymentTermsDays: String(editing.paymentTermsDays), note: editing.note ?? '' };
  return { counterpartyId: clients[0]?.id ?? '', name: '', status: 'active', paymentTermsDays: '14', note: '' };
}

// An emptied field counts 0; anything else is checked by the repository.
const termsOf = (text: string) => parseTypedNumber(text) ?? 0;

export function SupplyContractFormDialog({ open, editing, clients, businessId, isSaving, onClose, onCreate, onUpdate }: SupplyContractFormDialogProps) {
  const t = useTranslate();
  const [fields, setFields] = useState<Fields>(() => startFields(editing, clients));
  const [shown, setShown] = useState<{ open: boolean; editing: SupplyContractSummary | null; clients: ContractClient[] }>({ open, editing, clients });
  // Opening, another contract or the clients loaded reset the fields.
  if (shown.open !== open || shown.editing !== editing || (open && !editing && shown.clients !== clients && fields.counterpartyId === '')) {
    setShown({ open, editing, clients });
    if (open) setFields(startFields(editing, clients));
  }
  const set = (change: Partial<Fields>) => setFields((current) => ({ ...current, ...change }));
  const canSubmit = fields.name.trim() !== '' && fields.counterpartyId !== '';

  const submit = (event?: FormEvent) => {
    event?.preventDefault();
    if (!canSubmit || isSaving) return;
    const common = { name: fields.name.trim(), counterpartyId: fields.counterpartyId, paymentTermsDays: termsOf(fields.paymentTermsDays), note: fields.note.trim() || null };
    if (editing) onUpdate(editing.id, { ...common, status: fields.status });
    else onCreate({ ...common, businessId, status: 'active' });
  };

  const clientOptions = clients.length > 0 ? clients.map((client) => ({ value: client.id, label: client.name })) : [{ value: '', label: t('supplier.clients.empty', 'Нет клиентов') }];
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      size="sm"
      title={editing ? t('supplier.contract.editTitle', 'Редактировать договор') : t('supplier.contract.createTitle', 'Новый договор')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="outline" onClick={onClose}>
            {t('common.cancel', 'Отмена')}
          </Button>
          <Button loading={isSaving} disabled={!canSubmit} onClick={() => submit()}>
            {editing ? t('common.save', 'Сохранить') : t('common.create', 'Создать')}
          </Button>
        </div>
      }
    >
      <form className="flex flex-col gap-3" onSubmit={submit}>
        <Select label={t('supplier.clientBuyer', 'Клиент (покупатель)')} value={fields.counterpartyId} options={clientOptions} onChange={(event) => set({ counterpartyId: event.target.value })} />
        <Input
          label={t('supplier.contract.nameRequired', 'Название договора *')}
          placeholder={t('supplier.contract.namePlaceholder', 'Договор поставки № 1')}
          value={fields.name}
          autoFocus
          onChange={(event) => set({ name: event.target.value })}
        />
        {editing && (
          <Select
            label={t('common.status', 'Статус')}
            value={fields.status}
            options={SUPPLY_CONTRACT_STATUSES.map((status) => ({ value: status, label: t(SUPPLY_CONTRACT_STATUS_LABELS[status].key, SUPPLY_CONTRACT_STATUS_LABELS[status].text) }))}
            onChange={(event) => set({ status: event.target.value as SupplyContractStatus })}
          />
        )}
        <NumberField
          label={t('supplier.paymentTermsDays', 'Условия оплаты (дней)')}
          min={0}
          inputMode="numeric"
          value={fields.paymentTermsDays}
          onText={(text) => set({ paymentTermsDays: text })}
        />
        <Input label={t('supplier.note', 'Примечание')} placeholder={t('common.optional', 'Необязательно')} value={fields.note} onChange={(event) => set({ note: event.target.value })} />
        <button type="submit" hidden aria-hidden tabIndex={-1} />
      </form>
    </ResponsiveDialog>
  );
}
