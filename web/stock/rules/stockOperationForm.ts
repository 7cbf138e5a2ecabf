// The stock document form as plain data: lines typed as text, their quantities, validity and the input posted.
import { AMOUNT_MAX, inThousandths, QTY_MAX } from '@/app/money';
import { hasPackaging, splitIntoPackages, toBaseQty, type PackagingFields } from '@/catalogue';
import { formatQuantity } from '@/i18n/formatQuantity';
import { parseTypedNumber } from '@/i18n/typedNumber';
import { isDateText } from './stockInputErrors';
import type { StockOperationInput, StockOperationItemInput, StockOperationType } from '../types';

export interface FormProduct extends PackagingFields {
  id: string;
  name: string;
  sku: string;
  barcode: string | null;
  unitId: string;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
}

export interface FormLine {
  key: string;
  productId: string;
  qty: string;
  price: string;
  packageQty: string;
  unitQty: string;
  batchNumber: string;
  expiresAt: string;
  expanded: boolean;
}

export interface InitialLine {
  productId: string;
  qty: number;
  packageQty?: number | null;
  unitQty?: number | null;
  price?: number;
}

export type AdjustMode = 'delta' | 'absolute';

let lineCounter = 0;
const lineKey = () => `line-${++lineCounter}`;

export function emptyLine(productId = ''): FormLine {
  return { key: lineKey(), productId, qty: '1', price: '0', packageQty: '', unitQty: '', batchNumber: '', expiresAt: '', expanded: false };
}

// Empty or invalid text reads as 0.
export function numberOf(text: string): number {
  const value = parseTypedNumber(text);
  return value === null || !Number.isFinite(value) ? 0 : value;
}

// Text that is no number, as the field shows it; empty text is no error.
export function isNumberText(text: string): boolean {
  const value = parseTypedNumber(text);
  return value === null || Number.isFinite(value);
}

export function defaultPrice(type: StockOperationType, product: FormProduct): number {
  if (type === 'in') return product.purchasePrice;
  if (type === 'out') return product.salePrice;
  return 0;
}

// A packaged product starts at one loose unit, another one at quantity 1.
export function chooseProduct(line: FormLine, type: StockOperationType, product: FormProduct): FormLine {
  const packaged = hasPackaging(product);
  return { ...line, productId: product.id, price: formatQuantity(defaultPrice(type, product)), qty: packaged ? '0' : '1', packageQty: '', unitQty: packaged ? '1' : '' };
}

export function clearProduct(line: FormLine): FormLine {
  return { ...line, productId: '', qty: '1', price: '0', packageQty: '', unitQty: '' };
}

// Prefilled lines keep their base quantity: a packaged product's quantity is split into whole packages and
// the rest in loose units, so the line adds up to the same quantity.
export function linesFromInitial(initial: readonly InitialLine[], products: ReadonlyMap<string, FormProduct>): FormLine[] {
  return initial.map((item) => {
    const product = products.get(item.productId);
    const line = { ...emptyLine(item.productId), qty: formatQuantity(item.qty), price: formatQuantity(item.price ?? 0) };
    if (product && hasPackaging(product)) {
      const split = item.packageQty != null || item.unitQty != null
        ? { packages: item.packageQty ?? 0, units: item.unitQty ?? 0 }
        : splitIntoPackages(item.qty, product.packageSize as number);
      return { ...line, packageQty: formatQuantity(split.packages), unitQty: formatQuantity(split.units) };
    }
    return line;
  });
}

export function lineQuantity(line: FormLine, product: FormProduct | undefined): number {
  if (product && hasPackaging(product)) return toBaseQty(numberOf(line.packageQty), numberOf(line.unitQty), product.packageSize as number);
  return numberOf(line.qty);
}

export function takesTargets(type: StockOperationType, mode: AdjustMode): boolean {
  return type === 'inventory' || (type === 'adjustment' && mode === 'absolute');
}

// What is wrong with a line, or null; the field names match the inputs of the line.
export type LineProblem = { field: 'qty' | 'price' | 'expiresAt'; message: string } | null;

export function lineProblem(line: FormLine, product: FormProduct | undefined, type: StockOperationType, mode: AdjustMode): LineProblem {
  const texts = product && hasPackaging(product) ? [line.packageQty, line.unitQty] : [line.qty];
  if (!texts.every(isNumberText)) return { field: 'qty', message: 'stock.form.error.qtyNotNumber' };
  const qty = lineQuantity(line, product);
  if (Math.abs(qty) >= QTY_MAX) return { field: 'qty', message: 'stock.form.error.qtyTooLarge' };
  if (!inThousandths(qty)) return { field: 'qty', message: 'stock.form.error.thousandths' };
  if (takesTargets(type, mode)) {
    if (qty < 0) return { field: 'qty', message: 'stock.form.error.qtyNegative' };
  } else if (type === 'adjustment') {
    if (qty === 0) return { field: 'qty', message: 'stock.form.error.qtyZero' };
  } else if (qty <= 0) return { field: 'qty', message: 'stock.form.error.qtyPositive' };
  if (!isNumberText(line.price) || numberOf(line.price) < 0) return { field: 'price', message: 'stock.form.error.price' };
  if (numberOf(line.price) >= AMOUNT_MAX) return { field: 'price', message: 'stock.form.error.priceTooLarge' };
  if (line.expiresAt !== '' && !isDateText(line.expiresAt)) return { field: 'expiresAt', message: 'stock.form.error.expiresAt' };
  return null;
}

export interface FormState {
  type: StockOperationType;
  warehouseId: string;
  targetWarehouseId: string;
  counterpartyId: string;
  operatedAt: string;
  note: string;
  mode: AdjustMode;
  lines: FormLine[];
}

export type FormProblem = 'warehouse' | 'target' | 'sameWarehouse' | 'date' | 'lines' | null;

export function formProblem(form: FormState, products: ReadonlyMap<string, FormProduct>): FormProblem {
  if (!form.warehouseId) return 'warehouse';
  if (form.type === 'transfer' && !form.targetWarehouseId) return 'target';
  if (form.type === 'transfer' && form.targetWarehouseId === form.warehouseId) return 'sameWarehouse';
  if (!form.operatedAt || Number.isNaN(new Date(form.operatedAt).getTime())) return 'date';
  const valid = form.lines.some((line) => line.productId && lineProblem(line, products.get(line.productId), form.type, form.mode) === null);
  return valid ? null : 'lines';
}

// The document to post: valid lines only, in order. Targets are posted as targets and turned into deltas by
// the repository against the level it reads while posting.
export function buildStockInput(form: FormState, businessId: string, products: ReadonlyMap<string, FormProduct>): StockOperationInput | null {
  if (formProblem(form, products)) return null;
  const items: StockOperationItemInput[] = form.lines
    .filter((line) => line.productId && lineProblem(line, products.get(line.productId), form.type, form.mode) === null)
    .map((line) => {
      const product = products.get(line.productId);
      const packaged = product !== undefined && hasPackaging(product);
      return {
        productId: line.productId,
        qty: lineQuantity(line, product),
        packageQty: packaged ? numberOf(line.packageQty) : null,
        unitQty: packaged ? numberOf(line.unitQty) : null,
        price: numberOf(line.price),
        batchNumber: line.batchNumber.trim() || null,
        expiresAt: line.expiresAt || null,
      };
    });
  const note = form.note.trim();
  return {
    businessId,
    type: form.type,
    warehouseId: form.warehouseId,
    ...(form.type === 'transfer' ? { targetWarehouseId: form.targetWarehouseId } : {}),
    ...(form.counterpartyId ? { counterpartyId: form.counterpartyId } : {}),
    operatedAt: new Date(form.operatedAt).toISOString(),
    ...(note ? { note } : {}),
    ...(takesTargets(form.type, form.mode) ? { quantities: 'target' as const } : {}),
    items,
  };
}

// A scanned code: the product whose SKU or barcode equals it fills the first line without a product, or a
// new line; an unknown code changes nothing.
export function applyScan(lines: readonly FormLine[], code: string, type: StockOperationType, products: readonly FormProduct[]): FormLine[] | null {
  const product = products.find((p) => p.sku === code || p.barcode === code);
  if (!product) return null;
  const free = lines.findIndex((line) => !line.productId);
  if (free === -1) return [...lines, chooseProduct(emptyLine(), type, product)];
  return lines.map((line, index) => (index === free ? chooseProduct(line, type, product) : line));
}

// YYYY-MM-DDTHH:MM in local time, as the date field with a time takes it.
export function localDateTimeText(date: Date = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}
