// The till's money rules, summed exactly in minor units (cents) and rounded half upward.
import { divideRounded, fromMinor, MINOR_PLACES, toMinor, toScaled } from './exactDecimal';

// Prices may carry more than cents (a price per gram); quantities up to thousandths (weighed goods).
const PRICE_PLACES = 4;
const QTY_PLACES = 3;
const PCT_PLACES = 2;
// 100 % at the percentage's scale.
const WHOLE = 100n * 10n ** BigInt(PCT_PLACES);

export function clampDiscountPct(pct: number): number {
  if (!Number.isFinite(pct) || pct <= 0) return 0;
  return pct >= 100 ? 100 : pct;
}

// price × qty × (1 − pct ÷ 100) in minor units, halves upward.
export function lineTotalMinor(price: number, qty: number, discountPct: number): bigint {
  const pct = toScaled(clampDiscountPct(discountPct), PCT_PLACES);
  const numerator = toScaled(price, PRICE_PLACES) * toScaled(qty, QTY_PLACES) * (WHOLE - pct);
  return divideRounded(numerator, (10n ** BigInt(PRICE_PLACES + QTY_PLACES - MINOR_PLACES)) * WHOLE);
}

export function posLineTotal(price: number, qty: number, discountPct: number): number {
  return fromMinor(lineTotalMinor(price, qty, discountPct));
}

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

export function discountMinor(subtotal: bigint, discountPct: number): bigint {
  const pct = toScaled(clampDiscountPct(discountPct), PCT_PLACES);
  return divideRounded(subtotal * pct, WHOLE);
}

export function cartTotals(lines: readonly PricedLine[], globalDiscountPct: number): CartTotals {
  const subtotal = lines.reduce((sum, line) => sum + lineTotalMinor(line.price, line.qty, line.discountPct), 0n);
  const discount = discountMinor(subtotal, globalDiscountPct);
  return { subtotal: fromMinor(subtotal), discountAmount: fromMinor(discount), total: fromMinor(subtotal - discount) };
}

// Exact sum of amounts that are already whole minor units.
export function sumMoney(amounts: readonly number[]): number {
  return fromMinor(amounts.reduce((sum, amount) => sum + toMinor(amount), 0n));
}

export function subtractMoney(a: number, b: number): number {
  return fromMinor(toMinor(a) - toMinor(b));
}
