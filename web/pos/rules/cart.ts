// The till's cart: one line per product, quantities in base units, whole packages for packaged products.
import { hasPackaging, toBaseQty } from '@/catalogue';
import { clampDiscountPct, lineTotal, roundQuantity } from '@/app/money';
import type { PackagingFields, PosProduct, PosReceiptLineInput } from '../types';

export interface PosCartLine extends PackagingFields {
  productId: string;
  name: string;
  sku: string;
  barcode: string | null;
  unitShortName: string | null;
  price: number;
  qty: number;
  discountPct: number;
  lineTotal: number;
  stock: number;
}

export type PosCart = readonly PosCartLine[];

const priced = (line: PosCartLine): PosCartLine => ({ ...line, lineTotal: lineTotal(line.price, line.qty, line.discountPct) });

const step = (item: PackagingFields) => (hasPackaging(item) ? (item.packageSize as number) : 1);

export function addToCart(cart: PosCart, product: PosProduct): PosCartLine[] {
  const existing = cart.find((line) => line.productId === product.id);
  if (existing) return cart.map((line) => (line === existing ? priced({ ...line, qty: line.qty + step(line) }) : line));
  return [
    ...cart,
    priced({
      productId: product.id,
      name: product.name,
      sku: product.sku,
      barcode: product.barcode,
      unitShortName: product.unitShortName,
      price: product.salePrice,
      qty: step(product),
      discountPct: 0,
      lineTotal: 0,
      stock: product.stock,
      packageName: product.packageName,
      packageShortName: product.packageShortName,
      packageSize: product.packageSize,
    }),
  ];
}

function change(cart: PosCart, productId: string, edit: (line: PosCartLine) => PosCartLine | null): PosCartLine[] {
  return cart.flatMap((line) => {
    if (line.productId !== productId) return [line];
    const edited = edit(line);
    return edited ? [priced(edited)] : [];
  });
}

const isNumber = (value: number) => Number.isFinite(value);

// A quantity of 0 or below removes the line; a quantity that is no number changes nothing.
export function updateQty(cart: PosCart, productId: string, qty: number): PosCartLine[] {
  if (!isNumber(qty)) return [...cart];
  return change(cart, productId, (line) => (qty <= 0 ? null : { ...line, qty: roundQuantity(qty) }));
}

export function updatePackagedQty(cart: PosCart, productId: string, packages: number, units: number): PosCartLine[] {
  if (!isNumber(packages) || !isNumber(units)) return [...cart];
  return change(cart, productId, (line) => {
    if (!hasPackaging(line)) return line;
    const qty = toBaseQty(packages, units, line.packageSize as number);
    return qty <= 0 ? null : { ...line, qty };
  });
}

export function updateItemDiscount(cart: PosCart, productId: string, pct: number): PosCartLine[] {
  return change(cart, productId, (line) => ({ ...line, discountPct: clampDiscountPct(pct) }));
}

// A price must be a number of at least 0; anything else changes nothing.
export function updateItemPrice(cart: PosCart, productId: string, price: number): PosCartLine[] {
  if (!isNumber(price) || price < 0) return [...cart];
  return change(cart, productId, (line) => ({ ...line, price }));
}

export function removeFromCart(cart: PosCart, productId: string): PosCartLine[] {
  return cart.filter((line) => line.productId !== productId);
}

// Lines, not units: 1 pc and 0.75 kg are two.
export function cartLineCount(cart: PosCart): number {
  return cart.length;
}

export function toReceiptLines(cart: PosCart): PosReceiptLineInput[] {
  return cart.map((line) => ({
    productId: line.productId,
    productName: line.name,
    sku: line.sku,
    qty: line.qty,
    price: line.price,
    discountPct: line.discountPct,
    lineTotal: line.lineTotal,
    packageName: line.packageName,
    packageShortName: line.packageShortName,
    packageSize: line.packageSize,
  }));
}
