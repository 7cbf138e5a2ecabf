import { describe, expect, it } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { divideRounded, toScaled } from './exactDecimal';
import { clampDiscountPct, lineTotal, lineTotalMinor, lineTotalMinorSql, linesTotal } from './lineTotals';

describe('lineTotal', () => {
  it.each([
    { price: 100, qty: 3, pct: 10, total: 270 },
    { price: 1.1, qty: 1, pct: 0, total: 1.1 },
    { price: 0.1, qty: 3, pct: 0, total: 0.3 },
    { price: 0.125, qty: 1, pct: 0, total: 0.13 },
    { price: 0.005, qty: 1, pct: 0, total: 0.01 },
    { price: 9.99, qty: 0.333, pct: 0, total: 3.33 },
    { price: 19.99, qty: 3, pct: 12.5, total: 52.47 },
    { price: 10, qty: 2, pct: 150, total: 0 },
    { price: 10, qty: 2, pct: -20, total: 20 },
  ])('$price × $qty at $pct % = $total', ({ price, qty, pct, total }) => {
    expect(lineTotal(price, qty, pct)).toBe(total);
  });
});

// The amount in BigInts alone, as lineTotalMinor works it out when doubles would not be exact.
const exactLineMinor = (price: number, qty: number, pct: number) =>
  divideRounded(toScaled(price, 4) * toScaled(qty, 3) * (10_000n - toScaled(clampDiscountPct(pct), 2)), 1_000_000_000n);

describe('lineTotalMinor in doubles', () => {
  it.each([
    { name: 'halves round upward, also below zero', price: 0.005, qtys: [1, -1, 3, -3], pcts: [0, 50] },
    { name: 'prices past cents and weighed quantities', price: 0.1234, qtys: [0.001, 2.345, -0.5], pcts: [0, 12.5, 99.99] },
    { name: 'near where doubles stop being exact, with no discount', price: 1_125_899.9069, qtys: [99.999, 100, 100.001, -100], pcts: [0] },
    { name: 'near where doubles stop being exact, with a discount', price: 1_125.8999, qtys: [9.999, 10, 10.001, -10], pcts: [0.01, 50, 100] },
    { name: 'a half that doubles would round away', price: 17_906_911.1, qtys: [2131.15, -2131.15], pcts: [0] },
    { name: 'amounts only BigInts hold', price: 999_999_999.99, qtys: [999_999.999, -999_999.999], pcts: [0, 33.33] },
  ])('$name: the same amount as BigInts work out', ({ price, qtys, pcts }) => {
    for (const qty of qtys) for (const pct of pcts) expect(lineTotalMinor(price, qty, pct), `${price} × ${qty} at ${pct} %`).toBe(exactLineMinor(price, qty, pct));
  });

  it('agrees with BigInts over many random lines', () => {
    let seed = 7;
    const next = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
    for (let i = 0; i < 5_000; i++) {
      const price = Math.round(next() * 10 ** (1 + Math.floor(next() * 12))) / 10_000;
      const qty = (Math.round(next() * 10 ** (1 + Math.floor(next() * 8))) / 1000) * (next() < 0.2 ? -1 : 1);
      const pct = next() < 0.5 ? 0 : Math.round(next() * 10_000) / 100;
      expect(lineTotalMinor(price, qty, pct), `${price} × ${qty} at ${pct} %`).toBe(exactLineMinor(price, qty, pct));
    }
  });
});

it.each([
  [-5, 0],
  [0, 0],
  [12.5, 12.5],
  [100, 100],
  [250, 100],
  [NaN, 0],
])('clampDiscountPct(%s) = %s', (pct, expected) => {
  expect(clampDiscountPct(pct)).toBe(expected);
});

describe('linesTotal', () => {
  it.each([
    { name: 'a line of 3 × 0.145 as the till charges it', lines: [{ price: 0.145, qty: 3 }], total: 0.44 },
    { name: 'each line rounded before the sum', lines: [{ price: 0.145, qty: 3 }, { price: 0.145, qty: 3 }], total: 0.88 },
    { name: 'tenths floats would not add exactly', lines: [{ price: 0.1, qty: 1 }, { price: 0.2, qty: 1 }], total: 0.3 },
    { name: 'no lines', lines: [], total: 0 },
  ])('$name', ({ lines, total }) => {
    expect(linesTotal(lines, (line) => line)).toBe(total);
  });
});

describe('lineTotalMinorSql', () => {
  it.each([
    [0.145, 3],
    [0.125, 1],
    [9.99, 0.333],
    [19.99, -3],
    [0.005, -1],
    [0.015, -1],
    [1234567.89, 1000],
    [0, 5],
  ])('%s × %s in SQLite is the amount the page works out', async (price, qty) => {
    const db = await getDb();
    const [row] = await db.select<{ minor: number }>(`SELECT ${lineTotalMinorSql('price', 'qty')} AS minor FROM (SELECT ? AS price, ? AS qty)`, [price, qty]);
    expect(BigInt(row.minor)).toBe(lineTotalMinor(price, qty));
  });
});
