import { InputError } from '@/db/inputError';
import { STOCK_OPERATION_TYPES, type StockOperationInput } from '../types';

const DATE = /^\d{4}-\d{2}-\d{2}$/;

// A real calendar date in year-month-day form.
export function isDateText(text: string): boolean {
  if (!DATE.test(text)) return false;
  const date = new Date(`${text}T00:00:00Z`);
  return !Number.isNaN(date.getTime()) && date.toISOString().slice(0, 10) === text;
}

// Lines of these types move a positive quantity; adjustments and counts carry signed ones.
const POSITIVE_ONLY = new Set(['in', 'out', 'transfer']);

export function checkStockOperationInput(input: StockOperationInput): void {
  if (!STOCK_OPERATION_TYPES.includes(input.type)) throw new InputError({ field: 'type', message: `Unknown document type "${String(input.type)}"` });
  if (!input.warehouseId) throw new InputError({ field: 'warehouseId', message: 'Choose a warehouse' });
  if (input.type === 'transfer' && (!input.targetWarehouseId || input.targetWarehouseId === input.warehouseId)) {
    throw new InputError({ field: 'targetWarehouseId', message: 'A transfer needs another warehouse as its target' });
  }
  if (input.items.length === 0) throw new InputError({ field: 'items', message: 'A document needs at least one line' });
  const targets = input.quantities === 'target';
  input.items.forEach((item, line) => {
    if (!item.productId) throw new InputError({ field: 'productId', message: 'Choose a product', line });
    if (typeof item.qty !== 'number' || !Number.isFinite(item.qty)) throw new InputError({ field: 'qty', message: 'The quantity is not a number', line });
    if (targets ? item.qty < 0 : POSITIVE_ONLY.has(input.type) && item.qty <= 0) {
      throw new InputError({ field: 'qty', message: targets ? 'The quantity cannot be negative' : 'The quantity must be above zero', line });
    }
    const price = item.price ?? 0;
    if (typeof price !== 'number' || !Number.isFinite(price) || price < 0) throw new InputError({ field: 'price', message: 'The price is not a valid amount', line });
    if (item.expiresAt != null && !isDateText(item.expiresAt)) throw new InputError({ field: 'expiresAt', message: 'The expiry date is not a date', line });
  });
}
