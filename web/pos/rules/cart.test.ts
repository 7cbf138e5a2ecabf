import { describe, expect, it } from 'vitest';
import { addToCart, cartLineCount, removeFromCart, updateItemDiscount, updateItemPrice, updatePackagedQty, updateQty, type PosCartLine } from './cart';
import type { PosProduct } from '../types';

const product = (id: string, extra: Partial<PosProduct> = {}): PosProduct => ({
  id,
  name: id,
  sku: id.toUpperCase(),
  barcode: null,
  salePrice: 10,
  purchasePrice: 5,
  stock: 3,
  categoryId: null,
  unitShortName: 'шт',
  packageName: null,
  packageShortName: null,
  packageSize: null,
  ...extra,
});
const box = product('box', { packageName: 'Box', packageShortName: 'bx', packageSize: 24, salePrice: 0.5 });
const shape = (cart: PosCartLine[]) => cart.map((l) => [l.productId, l.qty, l.lineTotal]);

describe('cart', () => {
  it.each([
    { name: 'a product without packaging counts one by one', adds: [product('a'), product('a')], lines: [['a', 2, 20]] },
    { name: 'a packaged product counts whole packages', adds: [box, box], lines: [['box', 48, 24]] },
    { name: 'products keep the order they were added in', adds: [product('b'), box, product('b')], lines: [['b', 2, 20], ['box', 24, 12]] },
  ])('$name', ({ adds, lines }) => {
    expect(shape(adds.reduce<PosCartLine[]>((cart, p) => addToCart(cart, p), []))).toEqual(lines);
  });

  const start = addToCart(addToCart([], product('a')), box);

  it.each([
    { name: 'a quantity', edit: (c: PosCartLine[]) => updateQty(c, 'a', 3), lines: [['a', 3, 30], ['box', 24, 12]] },
    { name: 'a quantity of 0 removes the line', edit: (c: PosCartLine[]) => updateQty(c, 'a', 0), lines: [['box', 24, 12]] },
    { name: 'a quantity that is no number changes nothing', edit: (c: PosCartLine[]) => updateQty(c, 'a', NaN), lines: [['a', 1, 10], ['box', 24, 12]] },
    { name: 'packages and loose units', edit: (c: PosCartLine[]) => updatePackagedQty(c, 'box', 2, 5), lines: [['a', 1, 10], ['box', 53, 26.5]] },
    { name: 'packages on a line without packaging change nothing', edit: (c: PosCartLine[]) => updatePackagedQty(c, 'a', 2, 5), lines: [['a', 1, 10], ['box', 24, 12]] },
    { name: 'no packages and no units remove the line', edit: (c: PosCartLine[]) => updatePackagedQty(c, 'box', 0, 0), lines: [['a', 1, 10]] },
    { name: 'a discount above 100 % is taken as 100 %', edit: (c: PosCartLine[]) => updateItemDiscount(c, 'a', 150), lines: [['a', 1, 0], ['box', 24, 12]] },
    { name: 'a negative discount is taken as none', edit: (c: PosCartLine[]) => updateItemDiscount(c, 'a', -5), lines: [['a', 1, 10], ['box', 24, 12]] },
    { name: 'a price', edit: (c: PosCartLine[]) => updateItemPrice(c, 'a', 1.1), lines: [['a', 1, 1.1], ['box', 24, 12]] },
    { name: 'a negative price changes nothing', edit: (c: PosCartLine[]) => updateItemPrice(c, 'a', -1), lines: [['a', 1, 10], ['box', 24, 12]] },
    { name: 'removing a line', edit: (c: PosCartLine[]) => removeFromCart(c, 'box'), lines: [['a', 1, 10]] },
  ])('$name', ({ edit, lines }) => {
    expect(shape(edit(start))).toEqual(lines);
  });

  it('counts lines, not units: a piece and a box of 24 are two, 1 piece and 0.75 kg too', () => {
    expect(cartLineCount(start)).toBe(2);
    expect(cartLineCount(updateQty(start, 'box', 0.75))).toBe(2);
  });

  it('keeps a quantity stepped by the buttons in thousandths', () => {
    expect(shape(updateQty(start, 'a', 0.1 + 0.2))[0]).toEqual(['a', 0.3, 3]);
  });
});
