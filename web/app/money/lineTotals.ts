// Money of document lines and their totals, worked out exactly in minor units (cents) and rounded half upward.
import { divideRounded, divideRoundedNumber, EXACT_NUMBER_BOUND, fromMinor, MINOR_PLACES, nearScaled, toMinor, toScaled } from './exactDecimal';
import { QTY_PLACES } from './quantities';

// Prices may carry more than cents (a price per gram); quantities up to thousandths (weighed goods).
const PRICE_PLACES = 4;
const PCT_PLACES = 2;
// 100 % at the percentage's scale.
const WHOLE = 100n * 10n ** BigInt(PCT_PLACES);
// Scaled price × scaled quantity ÷ this is the amount in minor units; with a discount, × (100 % − pct) ÷ (this ×
// 100 %).
const UNIT_SCALE = 10n ** BigInt(PRICE_PLACES + QTY_PLACES - MINOR_PLACES);
const WHOLE_NUMBER = Number(WHOLE);
const UNIT_SCALE_NUMBER = Number(UNIT_SCALE);

export function clampDiscountPct(pct: number): number {
  if (!Number.isFinite(pct) || pct <= 0) return 0;
  return pct >= 100 ? 100 : pct;
}

// In doubles while they are exact (the common case), which costs far less than BigInts; without a discount the
// 100 % cancels out, which leaves them more room.
function lineTotalMinorInDoubles(price: number, qty: number, pct: number): bigint | undefined {
  const scaledPrice = nearScaled(price, PRICE_PLACES);
  const scaledQty = nearScaled(qty, QTY_PLACES);
  const scaledPct = nearScaled(pct, PCT_PLACES);
  if (scaledPrice === undefined || scaledQty === undefined || scaledPct === undefined) return undefined;
  const units = scaledPrice * scaledQty;
  const numerator = scaledPct === 0 ? units : units * (WHOLE_NUMBER - scaledPct);
  const denominator = scaledPct === 0 ? UNIT_SCALE_NUMBER : UNIT_SCALE_NUMBER * WHOLE_NUMBER;
  return Math.abs(numerator) < EXACT_NUMBER_BOUND ? BigInt(divideRoundedNumber(numerator, denominator)) : undefined;
}

// price × qty × (1 − pct ÷ 100) in minor units, halves upward.
export function lineTotalMinor(price: number, qty: number, discountPct = 0): bigint {
  const pct = clampDiscountPct(discountPct);
  const inDoubles = lineTotalMinorInDoubles(price, qty, pct);
  if (inDoubles !== undefined) return inDoubles;
  const numerator = toScaled(price, PRICE_PLACES) * toScaled(qty, QTY_PLACES) * (WHOLE - toScaled(pct, PCT_PLACES));
  return divideRounded(numerator, UNIT_SCALE * WHOLE);
}

// The same amount in minor units as an SQL expression over two columns (SQLite's integer arithmetic; halves
// upward also below zero), for sums a statement makes.
export function lineTotalMinorSql(priceColumn: string, qtyColumn: string): string {
  const scaled = `(CAST(ROUND(${priceColumn} * ${10 ** PRICE_PLACES}) AS INTEGER) * CAST(ROUND(${qtyColumn} * ${10 ** QTY_PLACES}) AS INTEGER))`;
  const unit = 10 ** (PRICE_PLACES + QTY_PLACES - MINOR_PLACES);
  return `(CASE WHEN ${scaled} >= 0 THEN (${scaled} + ${unit / 2}) / ${unit} ELSE -((-${scaled} + ${unit / 2 - 1}) / ${unit}) END)`;
}

// A line's amount: 3 × 0.145 is 0.44.
export function lineTotal(price: number, qty: number, discountPct = 0): number {
  return fromMinor(lineTotalMinor(price, qty, discountPct));
}

// The sum of the lines' amounts, each rounded as its line shows it.
export function linesTotal<L>(lines: readonly L[], amount: (line: L) => { price: number; qty: number; discountPct?: number }): number {
  return fromMinor(lines.reduce((sum, line) => {
    const { price, qty, discountPct } = amount(line);
    return sum + lineTotalMinor(price, qty, discountPct);
  }, 0n));
}

// pct % of an amount in minor units, halves upward.
export function discountMinor(subtotal: bigint, discountPct: number): bigint {
  const pct = toScaled(clampDiscountPct(discountPct), PCT_PLACES);
  return divideRounded(subtotal * pct, WHOLE);
}

// Exact sum of amounts that are already whole minor units.
export function sumMoney(amounts: readonly number[]): number {
  return fromMinor(amounts.reduce((sum, amount) => sum + toMinor(amount), 0n));
}

export function subtractMoney(a: number, b: number): number {
  return fromMinor(toMinor(a) - toMinor(b));
}
