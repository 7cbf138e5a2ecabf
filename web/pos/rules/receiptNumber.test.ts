import { describe, expect, it } from 'vitest';
import { freeReceiptNumber, makeReceiptNumber, ReceiptNumbersExhaustedError } from './receiptNumber';

it.each([
  { prefix: 'CHK', date: new Date(2026, 0, 5, 0, 30), random: 0, expected: 'CHK-20260105-1000' },
  { prefix: 'RET', date: new Date(2026, 11, 31, 23, 59), random: 0.99999, expected: 'RET-20261231-9999' },
  { prefix: 'CHK', date: new Date(2026, 6, 9), random: 0.5, expected: 'CHK-20260709-5500' },
] as const)('$expected', ({ prefix, date, random, expected }) => {
  expect(makeReceiptNumber(prefix, date, () => random)).toBe(expected);
});

describe('a free receipt number', () => {
  const day = new Date(2026, 0, 5, 12);
  const all = Array.from({ length: 9000 }, (_, i) => `CHK-20260105-${1000 + i}`);
  it.each([
    { case: 'the drawn number when it is free', taken: ['CHK-20260105-1001'], random: 0, expected: 'CHK-20260105-1000' },
    { case: 'a free one when the drawn one is taken', taken: ['CHK-20260105-1000'], random: 0, expected: 'CHK-20260105-1001' },
    { case: 'the last free one of the day', taken: all.filter((n) => n !== 'CHK-20260105-7777'), random: 0.5, expected: 'CHK-20260105-7777' },
    { case: "another day's or prefix's numbers do not count", taken: ['CHK-20260104-1000', 'RET-20260105-1000'], random: 0, expected: 'CHK-20260105-1000' },
  ])('$case', ({ taken, random, expected }) => {
    expect(freeReceiptNumber('CHK', new Set(taken), day, () => random)).toBe(expected);
  });

  it('refuses when every number of the day is taken', () => {
    expect(() => freeReceiptNumber('CHK', new Set(all), day, () => 0.3)).toThrow(ReceiptNumbersExhaustedError);
  });
});
