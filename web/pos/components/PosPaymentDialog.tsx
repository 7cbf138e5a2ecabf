import { useEffect, useState } from 'react';
import { Button, Modal, classNames, NumberValueField } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { subtractMoney } from '@/app/money';
import { cashRemainder, settlePayment } from '../rules/payment';
import type { PosPaymentMethod } from '../types';

export interface PosPaymentDialogProps {
  open: boolean;
  total: number;
  onClose: () => void;
  onConfirm: (method: PosPaymentMethod, cashGiven?: number, changeGiven?: number) => void;
  isLoading: boolean;
}

const METHODS: PosPaymentMethod[] = ['cash', 'card', 'mixed'];
const FORM_ID = 'pos-payment-form';

// Starts afresh at every opening: cash, nothing entered.
export function PosPaymentDialog({ open, total, onClose, onConfirm, isLoading }: PosPaymentDialogProps) {
  const t = useTranslate();
  const [method, setMethod] = useState<PosPaymentMethod>('cash');
  const [cashReceived, setCashReceived] = useState(0);
  const [cardPart, setCardPart] = useState(0);
  useEffect(() => {
    if (!open) return;
    setMethod('cash');
    setCashReceived(0);
    setCardPart(0);
  }, [open]);

  const settled = settlePayment(total, { method, cashReceived, cardPart });
  const remainder = cashRemainder(total, cardPart);
  const methodLabel = (m: PosPaymentMethod) => t(`pos.payment.${m}`, { cash: 'Cash', card: 'Card', mixed: 'Mixed' }[m]);

  return (
    <Modal
      open={open}
      onClose={isLoading ? () => undefined : onClose}
      size="sm"
      title={t('pos.payment.title', 'Payment')}
      footer={
        <>
          <Button variant="ghost" disabled={isLoading} onClick={onClose}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button type="submit" form={FORM_ID} loading={isLoading} disabled={!settled.ok} data-testid="pos-payment-confirm">
            {t('pos.payment.confirm', 'Confirm payment')}
          </Button>
        </>
      }
    >
      <form
        id={FORM_ID}
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          if (settled.ok && !isLoading) onConfirm(settled.method, settled.cashGiven, settled.changeGiven);
        }}
      >
        <div className="text-center">
          <p className="text-[13px] text-fg-secondary">{t('pos.payment.due', 'Amount due')}</p>
          <p className="text-[28px] font-semibold text-fg" data-payment-due>
            {formatMoney(total)}
          </p>
        </div>
        <div role="radiogroup" aria-label={t('pos.payment.method', 'Payment method')} className="grid grid-cols-3 gap-2">
          {METHODS.map((m) => (
            <button
              key={m}
              type="button"
              role="radio"
              aria-checked={method === m}
              data-method={m}
              onClick={() => setMethod(m)}
              className={classNames(
                'h-10 rounded-md border text-[14px] font-medium focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
                method === m ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line text-fg-secondary hover:border-line-strong',
              )}
            >
              {methodLabel(m)}
            </button>
          ))}
        </div>
        {method === 'card' && (
          <p className="flex justify-between text-[14px]">
            <span className="text-fg-secondary">{t('pos.payment.cardPayment', 'Card payment')}</span>
            <span className="font-medium">{formatMoney(total)}</span>
          </p>
        )}
        {method === 'mixed' && (
          <>
            <NumberValueField name="cardPart" label={t('pos.payment.cardPayment', 'Card payment')} min={0} max={total} placeholder="0" value={cardPart} onValue={setCardPart} />
            {cardPart > 0 && (
              <p className="flex justify-between text-[14px]">
                <span className="text-fg-secondary">{t('pos.payment.cashRemainder', 'Cash remainder')}</span>
                <span className="font-medium">{formatMoney(remainder)}</span>
              </p>
            )}
          </>
        )}
        {method !== 'card' && (
          <NumberValueField
            name="cashReceived"
            label={t('pos.payment.cashReceived', 'Cash received')}
            min={0}
            autoFocus
            placeholder={String(method === 'mixed' ? remainder : total)}
            value={cashReceived}
            onValue={setCashReceived}
          />
        )}
        {method !== 'card' && cashReceived > 0 && (
          <p className="flex justify-between text-[15px]" data-payment-change>
            {settled.ok ? (
              <>
                <span className="text-fg-secondary">{t('pos.change', 'Change')}</span>
                <span className="font-semibold text-success-text">{formatMoney(settled.changeGiven ?? 0)}</span>
              </>
            ) : settled.problem === 'insufficient' ? (
              <span className="text-error-text">
                {t('pos.payment.insufficient', 'Insufficient amount')}: {formatMoney(subtractMoney(method === 'mixed' ? remainder : total, cashReceived))}
              </span>
            ) : null}
          </p>
        )}
        {method === 'mixed' && cardPart > 0 && !settled.ok && settled.problem === 'cardPartOutOfRange' && (
          <p className="text-[13px] text-error-text">{t('pos.payment.cardPartRange', 'The card part must be less than the amount due')}</p>
        )}
      </form>
    </Modal>
  );
}
