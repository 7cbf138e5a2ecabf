import { Trash2 } from 'lucide-react';
import { Button, DateField, Input, NumberField } from '@/app/ui';
import { formatDate, formatMoney, parseTypedNumber, useTranslate } from '@/i18n';
import type { SupplyPayment } from '../types';

export interface PaymentDraft {
  amount: string;
  paidAt: string;
  note: string;
}

export interface ContractPaymentsPanelProps {
  payments: SupplyPayment[];
  isLoading: boolean;
  draft: PaymentDraft;
  onDraft: (change: Partial<PaymentDraft>) => void;
  onAdd: (amount: number) => void;
  onDelete: (payment: SupplyPayment) => void;
}

export function ContractPaymentsPanel({ payments, isLoading, draft, onDraft, onAdd, onDelete }: ContractPaymentsPanelProps) {
  const t = useTranslate();
  const amount = parseTypedNumber(draft.amount) ?? 0;
  const valid = Number.isFinite(amount) && amount > 0;
  return (
    <div className="flex flex-col gap-3">
      <section className="flex flex-col gap-2 rounded-lg bg-subtle p-3">
        <h3 className="text-[13px] font-semibold text-fg">{t('supplier.payment.add', 'Добавить оплату')}</h3>
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-3">
          <NumberField label={t('pos.amount', 'Сумма')} min={0} placeholder="0" value={draft.amount} onText={(amount) => onDraft({ amount })} />
          <DateField label={t('common.date', 'Дата')} value={draft.paidAt} onValue={(value) => onDraft({ paidAt: value })} />
          <Input label={t('supplier.note', 'Примечание')} value={draft.note} onChange={(event) => onDraft({ note: event.target.value })} />
        </div>
        <Button size="sm" className="self-end" disabled={!valid} onClick={() => onAdd(amount)}>
          {t('supplier.payment.add', 'Добавить оплату')}
        </Button>
      </section>
      {isLoading ? (
        <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Загрузка...')}</p>
      ) : payments.length === 0 ? (
        <p className="text-[13px] text-fg-secondary">{t('supplier.payments.empty', 'Оплат пока нет')}</p>
      ) : (
        <ul className="flex flex-col lines-between rounded-lg border border-line" data-contract-payments>
          {payments.map((payment) => (
            <li key={payment.id} className="flex min-w-0 items-center gap-2 px-3 py-2">
              <span className="min-w-0 flex-1">
                <span className="block text-[14px] font-medium text-fg">{formatMoney(payment.amount)}</span>
                <span className="block truncate text-[12px] text-fg-secondary">
                  {formatDate(payment.paidAt)}
                  {payment.note ? ` · ${payment.note}` : ''}
                </span>
              </span>
              <Button size="sm" variant="ghost" aria-label={t('common.delete', 'Удалить')} title={t('common.delete', 'Удалить')} onClick={() => onDelete(payment)}>
                <Trash2 size={14} />
              </Button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
