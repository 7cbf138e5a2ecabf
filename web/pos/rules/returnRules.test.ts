import { describe, expect, it } from 'vitest';
import { allocateDiscount, buildReturnLines, refundFor, returnableLines, ReturnBoundError } from './returnRules';
import type { PosReceiptItem } from '../types';

function item(productId: string, qty: number, price: number, lineTotal: number, discountPct = 0): PosReceiptItem {
  return {
    id: `line-${productId}`,
    receiptId: 'sale',
    productId,
    productName: `Product ${productId}`,
    sku: productId.toUpperCase(),
    qty,
    price,
    discountPct,
    lineTotal,
    packageName: null,
    packageShortName: null,
    packageSize: null,
  };
}

describe('allocateDiscount', () => {
  it.each([
    { lines: [100n, 200n], subtotal: 300n, total: 270n, shares: [90n, 180n] },
    { lines: [100n, 100n, 100n], subtotal: 300n, total: 200n, shares: [67n, 67n, 66n] },
    { lines: [1n, 1n, 1n], subtotal: 3n, total: 1n, shares: [1n, 0n, 0n] },
    { lines: [500n, 0n], subtotal: 500n, total: 500n, shares: [500n, 0n] },
    { lines: [0n], subtotal: 0n, total: 0n, shares: [0n] },
  ])('$lines of $subtotal paid as $total', ({ lines, subtotal, total, shares }) => {
    const result = allocateDiscount(lines, subtotal, total);
    expect(result).toEqual(shares);
    expect(result.reduce((a, b) => a + b, 0n)).toBe(total);
  });
});

describe('returns', () => {
  // 3 × 100 and 1 × 50 with 10 % off the cart: 350 less 35 = 315 paid.
  const sale = { subtotal: 350, total: 315, items: [item('a', 3, 100, 300), item('b', 1, 50, 50)] };

  it.each([
    { name: 'nothing returned yet', earlier: [], remaining: { a: 3, b: 1 } },
    { name: 'one earlier return', earlier: [{ productId: 'a', qty: 2 }], remaining: { a: 1, b: 1 } },
    { name: 'two earlier returns', earlier: [{ productId: 'a', qty: 1 }, { productId: 'a', qty: 2 }, { productId: 'b', qty: 1 }], remaining: { a: 0, b: 0 } },
  ])('bound with $name', ({ earlier, remaining }) => {
    const lines = returnableLines(sale, earlier);
    expect(Object.fromEntries(lines.map((line) => [line.item.productId, line.remaining]))).toEqual(remaining);
  });

  it('refunds the line less its share of the cart discount, and a whole return refunds what was paid', () => {
    const lines = returnableLines(sale, []);
    expect(lines.map((line) => line.netPaid)).toEqual([270, 45]);
    const all = buildReturnLines(lines, new Map([['a', 3], ['b', 1]]));
    expect(all.map((line) => line.lineTotal)).toEqual([270, 45]);
  });

  it('partial returns in several visits add up to the line paid, never more', () => {
    const thirds = { subtotal: 300, total: 200, items: [item('a', 3, 100, 300)] };
    const refunds: number[] = [];
    const earlier: { productId: string; qty: number }[] = [];
    for (let visit = 0; visit < 3; visit += 1) {
      const [line] = returnableLines(thirds, earlier);
      refunds.push(refundFor(line, 1));
      earlier.push({ productId: 'a', qty: 1 });
    }
    expect(refunds).toEqual([66.67, 66.66, 66.67]);
    expect(refunds.reduce((a, b) => a + b, 0)).toBeCloseTo(200, 10);
  });

  it.each([
    { name: 'more than was sold', earlier: [], qty: 4, message: /At most 3/ },
    { name: 'more than earlier returns left', earlier: [{ productId: 'a', qty: 3 }], qty: 1, message: /At most 0/ },
    { name: 'a negative quantity', earlier: [], qty: -1, message: /at least 0/ },
    { name: 'no number', earlier: [], qty: NaN, message: /at least 0/ },
  ])('refuses $name', ({ earlier, qty, message }) => {
    const lines = returnableLines(sale, earlier);
    expect(() => buildReturnLines(lines, new Map([['a', qty]]))).toThrow(ReturnBoundError);
    expect(() => buildReturnLines(lines, new Map([['a', qty]]))).toThrow(message);
  });

  it('refuses a product that is not on the sale', () => {
    expect(() => buildReturnLines(returnableLines(sale, []), new Map([['z', 1]]))).toThrow(/not on the sale/);
  });

  it('keeps the sale line order and leaves zero quantities out', () => {
    const lines = buildReturnLines(returnableLines(sale, []), new Map([['b', 1], ['a', 0]]));
    expect(lines.map((line) => [line.productId, line.qty, line.price])).toEqual([['b', 1, 50]]);
  });
});
