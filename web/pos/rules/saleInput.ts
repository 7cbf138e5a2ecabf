// Checks of a sale or return before anything is written: a clear message instead of half a receipt.
import { isAmount, isQuantity, lineTotalMinor, toMinor } from '@/app/money';
import { InputError } from '@/db/inputError';
import type { PosPaymentMethod, PosReceiptLineInput, PosSaleInput } from '../types';

const PAYMENT_METHODS: readonly PosPaymentMethod[] = ['cash', 'card', 'mixed'];
const isNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

export function checkReceiptLines(items: readonly PosReceiptLineInput[]): void {
  if (items.length === 0) throw new InputError({ field: 'items', message: 'The receipt has no lines' });
  items.forEach((item, index) => {
    const line = `Line ${index + 1} (${item.productName})`;
    if (!item.productId) throw new InputError({ field: 'productId', line: index + 1, message: `${line}: no product` });
    if (!isNumber(item.qty) || item.qty <= 0) throw new InputError({ field: 'qty', line: index + 1, message: `${line}: the quantity must be a number above 0` });
    if (!isQuantity(item.qty)) throw new InputError({ field: 'qty', line: index + 1, message: `${line}: the quantity must be whole thousandths from 0.001 to below 1 000 000` });
    if (!isAmount(item.price)) throw new InputError({ field: 'price', line: index + 1, message: `${line}: the price must be a number of at least 0 and below 1 000 000 000` });
    if (!isNumber(item.discountPct) || item.discountPct < 0 || item.discountPct > 100) {
      throw new InputError({ field: 'discountPct', line: index + 1, message: `${line}: the discount must be between 0 and 100 %` });
    }
  });
}

export function checkPaymentMethod(method: string): void {
  if (!PAYMENT_METHODS.includes(method as PosPaymentMethod)) throw new InputError({ field: 'paymentMethod', message: `Unknown payment method "${method}"` });
}

// The amounts must be the cart's own sums, to the cent, and the cash must cover what it pays for.
export function checkSaleInput(input: PosSaleInput): void {
  checkReceiptLines(input.items);
  checkPaymentMethod(input.paymentMethod);
  for (const [name, value] of [['subtotal', input.subtotal], ['discount', input.discountAmount], ['total', input.total]] as const) {
    if (!isNumber(value) || value < 0) throw new InputError({ field: name, message: `The ${name} must be a number of at least 0` });
  }
  const lines = input.items.map((item) => lineTotalMinor(item.price, item.qty, item.discountPct));
  input.items.forEach((item, index) => {
    if (toMinor(item.lineTotal) !== lines[index]) throw new InputError({ field: 'lineTotal', line: index + 1, message: `Line ${index + 1} (${item.productName}): the line total does not match` });
  });
  const subtotal = lines.reduce((sum, line) => sum + line, 0n);
  if (toMinor(input.subtotal) !== subtotal) throw new InputError({ field: 'subtotal', message: 'The subtotal does not match the lines' });
  const discount = toMinor(input.discountAmount);
  if (discount > subtotal || toMinor(input.total) !== subtotal - discount) throw new InputError({ field: 'total', message: 'The total does not match the subtotal and discount' });
  if (input.paymentMethod === 'card') return;
  const cash = input.cashGiven;
  const change = input.changeGiven ?? 0;
  if (!isAmount(cash) || !isAmount(change)) throw new InputError({ field: 'cashGiven', message: 'The cash received must be a number of at least 0' });
  if (input.paymentMethod === 'cash' && toMinor(cash) < toMinor(input.total)) throw new InputError({ field: 'cashGiven', message: 'The cash received is less than the amount due' });
  // Cash pays the whole total, so the change is what it leaves; with a card part, cash pays some of it.
  const changeDue = input.paymentMethod === 'cash' ? toMinor(cash) - toMinor(input.total) : undefined;
  if (changeDue !== undefined ? toMinor(change) !== changeDue : toMinor(change) >= toMinor(cash)) {
    throw new InputError({ field: 'changeGiven', message: 'The change does not match the cash received' });
  }
}
