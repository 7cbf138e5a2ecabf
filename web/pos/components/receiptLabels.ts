// Texts of receipt types and payment methods, shared by the receipt list and dialogs.
import type { TranslateFn } from '@/i18n';
import type { PosReceiptType } from '../types';

const METHOD_NAMES: Record<string, string> = { cash: 'Cash', card: 'Card', mixed: 'Mixed' };

export function paymentMethodLabel(t: TranslateFn, method: string, short = false): string {
  const full = t(`pos.payment.${method}`, METHOD_NAMES[method] ?? method);
  return short ? t(`pos.payment.${method}.short`, full) : full;
}

export function receiptTypeLabel(t: TranslateFn, type: PosReceiptType): string {
  return type === 'return' ? t('pos.receipt.return', 'Return') : t('pos.receipt.sale', 'Sale');
}
