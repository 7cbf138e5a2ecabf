import { expect, it } from 'vitest';
import { makeReceiptNumber } from './receiptNumber';

it.each([
  { prefix: 'CHK', date: new Date(2026, 0, 5, 0, 30), random: 0, expected: 'CHK-20260105-1000' },
  { prefix: 'RET', date: new Date(2026, 11, 31, 23, 59), random: 0.99999, expected: 'RET-20261231-9999' },
  { prefix: 'CHK', date: new Date(2026, 6, 9), random: 0.5, expected: 'CHK-20260709-5500' },
] as const)('$expected', ({ prefix, date, random, expected }) => {
  expect(makeReceiptNumber(prefix, date, () => random)).toBe(expected);
});
