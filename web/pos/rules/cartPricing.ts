// The till's cart totals, summed exactly in minor units (cents) and rounded half upward.
import { discountMinor, fromMinor, lineTotalMinor } from '@/app/money';

export interface PricedLine {
  price: number;
  qty: number;
  discountPct: number;
}

export interface CartTotals {
  subtotal: number;
  discountAmount: number;
  total: number;
}

export function cartTotals(lines: readonly PricedLine[], globalDiscountPct: number): CartTotals {
  const subtotal = lines.reduce((sum, line) => sum + lineTotalMinor(line.price, line.qty, line.discountPct), 0n);
  const discount = discountMinor(subtotal, globalDiscountPct);
  return { subtotal: fromMinor(subtotal), discountAmount: fromMinor(discount), total: fromMinor(subtotal - discount) };
}
