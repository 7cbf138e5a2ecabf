import { useState } from 'react';
import { acceptedTypedNumber } from '@/app/money';
import { Button, classNames, DateField, Input, NumberField } from '@/app/ui';
import { formatDate, formatMoney, toLocalIsoDate, useTranslate } from '@/i18n';
import type { ClientPayment } from '../types';
import { TabForm } from './TabForm';
import { TabRows } from './TabRows';

export interface ClientPaymentsTabProps {
  debt: number;
  payments: ClientPayment[] | undefined;
  isLoading: boolean;
  isError: boolean;
  onAdd: (payment: { amount: number; paidAt: string; note: string | null }) => void;
  onDelete: (payment: ClientPayment) => void;
}

const AMOUNT_LIMITS = { min: 0, aboveMin: true };

export function ClientPaymentsTab({ debt, payments, isLoading, isError, onAdd, onDelete }: ClientPaymentsTabProps) {
  const t = useTranslate();
  const [amount, setAmount] = useState('');
  const [paidAt, setPaidAt] = useState(toLocalIsoDate);
  const [note, setNote] = useState('');
  const submit = () => {
    const value = acceptedTypedNumber(amount, AMOUNT_LIMITS);
    if (value === null) return;
    onAdd({ amount: value, paidAt, note: note.trim() || null });
    setAmount('');
    setNote('');
    setPaidAt(toLocalIsoDate());
  };
  return (
    <div className="flex flex-col gap-4">
      <div className={classNames('rounded-lg px-3 py-2 text-[14px]', debt > 0 ? 'bg-error-subtle text-error-text' : 'bg-success-subtle text-success-text')} data-testid="crm-payments-debt">
        {debt > 0 ? `${t('crm.currentDebt', 'Current debt')}: ${formatMoney(debt)}` : t('crm.noDebts', 'No debts')}
      </div>
      <TabForm title={t('crm.payments.record', 'Record a payment')} onSubmit={submit}>
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-2">
          <NumberField {...AMOUNT_LIMITS} aria-label={t('pos.amount', 'Amount')} placeholder={t('pos.amount', 'Amount')} value={amount} onText={setAmount} />
          <DateField aria-label={t('common.date', 'Date')} value={paidAt} onValue={(value) => setPaidAt(value)} />
        </div>
        <Input aria-label={t('crm.note.optional', 'Note (optional)')} placeholder={t('crm.note.optional', 'Note (optional)')} value={note} onChange={(event) => setNote(event.target.value)} />
        <Button type="submit" size="sm" className="self-start" disabled={amount.trim() === ''}>
          {t('supplier.payment.add', 'Add payment')}
        </Button>
      </TabForm>
      <TabRows
        rows={payments}
        isLoading={isLoading}
        isError={isError}
        empty={{ title: t('supplier.payments.empty', 'No payments yet') }}
        rowKey={(payment) => payment.id}
        onDelete={onDelete}
        row={(payment) => (
          <div className="min-w-0 text-[14px]">
            <span className="font-semibold tabular-nums text-fg">{formatMoney(payment.amount)}</span>
            <span className="break-words text-fg-secondary">
              {' '}
              {formatDate(payment.paidAt)}
              {payment.note ? ` · ${payment.note}` : ''}
            </span>
          </div>
        )}
      />
    </div>
  );
}
