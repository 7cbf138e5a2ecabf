// How much of a sale can still be returned, and what a return refunds. A line's refund carries its share of
// the sale's cart discount, so returning everything refunds exactly what was paid.
import { divideRounded, fromMinor, toMinor, toScaled } from '@/app/money';
import type { PosReceiptItem, PosReceiptLineInput } from '../types';

const QTY_PLACES = 3;

export interface ReturnableLine {
  item: PosReceiptItem;
  sold: number;
  returned: number;
  remaining: number;
  // What the customer paid for the whole line after the cart discount.
  netPaid: number;
}

export interface SaleForReturn {
  subtotal: number;
  total: number;
  items: readonly PosReceiptItem[];
}

export class ReturnBoundError extends Error {}

const toQty = (qty: number) => toScaled(qty, QTY_PLACES);
const fromQty = (qty: bigint) => Number(qty) / 10 ** QTY_PLACES;

// The cart discount shared out over the lines in proportion to their totals (largest remainder), so the
// shares add up to the sale's total to the cent.
export function allocateDiscount(lineTotals: readonly bigint[], subtotal: bigint, total: bigint): bigint[] {
  if (subtotal <= 0n || total === subtotal) return [...lineTotals];
  const exact = lineTotals.map((line) => line * total);
  const shares = exact.map((value) => value / subtotal);
  let left = total - shares.reduce((sum, share) => sum + share, 0n);
  const byRemainder = exact
    .map((value, index) => ({ index, remainder: value % subtotal }))
    .sort((a, b) => (a.remainder === b.remainder ? a.index - b.index : a.remainder > b.remainder ? -1 : 1));
  for (const { index } of byRemainder) {
    if (left <= 0n) break;
    shares[index] += 1n;
    left -= 1n;
  }
  return shares;
}

// One entry per product of the sale, in the sale's line order. Earlier returns are lines of the sale's
// earlier return receipts.
export function returnableLines(sale: SaleForReturn, earlierReturns: readonly { productId: string; qty: number }[]): ReturnableLine[] {
  const net = allocateDiscount(
    sale.items.map((item) => toMinor(item.lineTotal)),
    sale.items.reduce((sum, item) => sum + toMinor(item.lineTotal), 0n),
    toMinor(sale.total),
  );
  const returned = new Map<string, bigint>();
  for (const line of earlierReturns) returned.set(line.productId, (returned.get(line.productId) ?? 0n) + toQty(line.qty));
  const byProduct = new Map<string, { item: PosReceiptItem; sold: bigint; net: bigint }>();
  sale.items.forEach((item, index) => {
    const seen = byProduct.get(item.productId);
    if (seen) {
      seen.sold += toQty(item.qty);
      seen.net += net[index];
    } else byProduct.set(item.productId, { item, sold: toQty(item.qty), net: net[index] });
  });
  return [...byProduct.values()].map(({ item, sold, net: paid }) => {
    const back = returned.get(item.productId) ?? 0n;
    const remaining = sold - back;
    return {
      item,
      sold: fromQty(sold),
      returned: fromQty(back),
      remaining: fromQty(remaining > 0n ? remaining : 0n),
      netPaid: fromMinor(paid),
    };
  });
}

// The refund for qty more units of a line: its share of netPaid for all units returned so far, less the
// share already refunded, so partial returns never add up to more than was paid.
export function refundFor(line: ReturnableLine, qty: number): number {
  const sold = toQty(line.sold);
  if (sold <= 0n) return 0;
  const paid = toMinor(line.netPaid);
  const before = toQty(line.returned);
  const share = (units: bigint) => divideRounded(paid * units, sold);
  return fromMinor(share(before + toQty(qty)) - share(before));
}

// The return receipt's lines for the chosen quantities (product id -> base units); zeros are left out.
export function buildReturnLines(lines: readonly ReturnableLine[], quantities: ReadonlyMap<string, number>): PosReceiptLineInput[] {
  const result: PosReceiptLineInput[] = [];
  for (const [productId, qty] of quantities) {
    const line = lines.find((entry) => entry.item.productId === productId);
    if (!line) throw new ReturnBoundError(`The product ${productId} is not on the sale receipt`);
    if (!Number.isFinite(qty) || qty < 0) throw new ReturnBoundError(`Return quantity must be a number of at least 0`);
    if (toQty(qty) > toQty(line.remaining)) {
      throw new ReturnBoundError(`At most ${line.remaining} of "${line.item.productName}" can be returned`);
    }
  }
  for (const line of lines) {
    const qty = quantities.get(line.item.productId) ?? 0;
    if (toQty(qty) === 0n) continue;
    const { item } = line;
    result.push({
      productId: item.productId,
      productName: item.productName,
      sku: item.sku,
      qty,
      price: item.price,
      discountPct: item.discountPct,
      lineTotal: refundFor(line, qty),
      packageName: item.packageName,
      packageShortName: item.packageShortName,
      packageSize: item.packageSize,
    });
  }
  return result;
}
