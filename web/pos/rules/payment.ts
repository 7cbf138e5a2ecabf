// What a payment stores, or why it cannot be taken. Amounts are compared and subtracted in minor units.
import { fromMinor, isAmount, toMinor } from '@/app/money';
import type { PosPaymentMethod } from '../types';

export interface PaymentEntry {
  method: PosPaymentMethod;
  // The cash handed over (cash and mixed); the card part of a mixed payment.
  cashReceived: number;
  cardPart: number;
}

export type PaymentProblem = 'notANumber' | 'insufficient' | 'cardPartOutOfRange';

export type SettledPayment =
  | { ok: true; method: PosPaymentMethod; cashGiven: number | undefined; changeGiven: number | undefined }
  | { ok: false; problem: PaymentProblem };

// Mixed: the card takes part of the total, cash the rest (the remainder).
export function cashRemainder(total: number, cardPart: number): number {
  const rest = toMinor(total) - toMinor(isAmount(cardPart) ? cardPart : 0);
  return fromMinor(rest > 0n ? rest : 0n);
}

export function settlePayment(total: number, entry: PaymentEntry): SettledPayment {
  const { method } = entry;
  if (method === 'card') return { ok: true, method, cashGiven: undefined, changeGiven: undefined };
  if (!isAmount(entry.cashReceived) || (method === 'mixed' && !isAmount(entry.cardPart))) {
    return { ok: false, problem: 'notANumber' };
  }
  const due = toMinor(total);
  const card = method === 'mixed' ? toMinor(entry.cardPart) : 0n;
  if (method === 'mixed' && (card <= 0n || card >= due)) return { ok: false, problem: 'cardPartOutOfRange' };
  const cash = toMinor(entry.cashReceived);
  const change = cash - (due - card);
  if (change < 0n) return { ok: false, problem: 'insufficient' };
  return { ok: true, method, cashGiven: fromMinor(cash), changeGiven: fromMinor(change) };
}
