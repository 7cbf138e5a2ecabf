import { describe, expect, it } from 'vitest';
import { cartTotals } from './cartPricing';
import { settlePayment } from './payment';

describe('cartTotals', () => {
  it.each([
    {
      name: 'two lines and a global discount',
      lines: [
        { price: 100, qty: 3, discountPct: 10 },
        { price: 50, qty: 1, discountPct: 0 },
      ],
      pct: 15,
      expected: { subtotal: 320, discountAmount: 48, total: 272 },
    },
    {
      name: 'decimals that floats would not add exactly',
      lines: [
        { price: 1.1, qty: 1, discountPct: 0 },
        { price: 2.2, qty: 1, discountPct: 0 },
      ],
      pct: 0,
      expected: { subtotal: 3.3, discountAmount: 0, total: 3.3 },
    },
    {
      name: 'tenths and fifths',
      lines: [
        { price: 0.1, qty: 1, discountPct: 0 },
        { price: 0.2, qty: 1, discountPct: 0 },
      ],
      pct: 0,
      expected: { subtotal: 0.3, discountAmount: 0, total: 0.3 },
    },
    {
      name: 'a discount amount of half a cent rounds upward',
      lines: [{ price: 0.5, qty: 1, discountPct: 0 }],
      pct: 1,
      expected: { subtotal: 0.5, discountAmount: 0.01, total: 0.49 },
    },
    {
      name: 'a discount above 100 % is taken as 100 %',
      lines: [{ price: 40, qty: 1, discountPct: 0 }],
      pct: 130,
      expected: { subtotal: 40, discountAmount: 40, total: 0 },
    },
    { name: 'an empty cart', lines: [], pct: 10, expected: { subtotal: 0, discountAmount: 0, total: 0 } },
  ])('$name', ({ lines, pct, expected }) => {
    expect(cartTotals(lines, pct)).toEqual(expected);
  });
});

describe('settlePayment', () => {
  it.each([
    { name: 'cash with change', total: 850, entry: { method: 'cash', cashReceived: 1000, cardPart: 0 }, cashGiven: 1000, changeGiven: 150 },
    { name: 'cash, exact change of decimals', total: 3.3, entry: { method: 'cash', cashReceived: 5, cardPart: 0 }, cashGiven: 5, changeGiven: 1.7 },
    { name: 'cash, tenths', total: 0.3, entry: { method: 'cash', cashReceived: 0.5, cardPart: 0 }, cashGiven: 0.5, changeGiven: 0.2 },
    { name: 'cash, exact amount', total: 272, entry: { method: 'cash', cashReceived: 272, cardPart: 0 }, cashGiven: 272, changeGiven: 0 },
    { name: 'card stores neither', total: 100, entry: { method: 'card', cashReceived: 0, cardPart: 0 }, cashGiven: undefined, changeGiven: undefined },
    { name: 'mixed keeps the cash part only', total: 1000, entry: { method: 'mixed', cashReceived: 500, cardPart: 600 }, cashGiven: 500, changeGiven: 100 },
    { name: 'mixed with decimals', total: 10.1, entry: { method: 'mixed', cashReceived: 5, cardPart: 5.2 }, cashGiven: 5, changeGiven: 0.1 },
  ] as const)('$name', ({ total, entry, cashGiven, changeGiven }) => {
    expect(settlePayment(total, entry)).toEqual({ ok: true, method: entry.method, cashGiven, changeGiven });
  });

  it.each([
    { name: 'cash short of the total', total: 850, entry: { method: 'cash', cashReceived: 800, cardPart: 0 }, problem: 'insufficient' },
    { name: 'cash short by a cent', total: 0.3, entry: { method: 'cash', cashReceived: 0.29, cardPart: 0 }, problem: 'insufficient' },
    { name: 'cash that is no number', total: 10, entry: { method: 'cash', cashReceived: NaN, cardPart: 0 }, problem: 'notANumber' },
    { name: 'negative cash', total: 10, entry: { method: 'cash', cashReceived: -20, cardPart: 0 }, problem: 'notANumber' },
    { name: 'mixed without a card part', total: 1000, entry: { method: 'mixed', cashReceived: 1000, cardPart: 0 }, problem: 'cardPartOutOfRange' },
    { name: 'mixed with all on the card', total: 1000, entry: { method: 'mixed', cashReceived: 0, cardPart: 1000 }, problem: 'cardPartOutOfRange' },
    { name: 'mixed with too little cash', total: 1000, entry: { method: 'mixed', cashReceived: 300, cardPart: 600 }, problem: 'insufficient' },
  ] as const)('refuses $name', ({ total, entry, problem }) => {
    expect(settlePayment(total, entry)).toEqual({ ok: false, problem });
  });
});
