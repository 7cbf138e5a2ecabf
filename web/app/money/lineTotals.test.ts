import { describe, expect, it } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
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
