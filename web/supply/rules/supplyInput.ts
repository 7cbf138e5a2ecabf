// Checks of supply input, each refusing with its fixed message before anything is written.
import { InputError } from '@/db/inputError';
import { isDateText } from '@/stock';
import { SUPPLY_CONTRACT_STATUSES, SUPPLY_SCHEDULE_STATUSES, type SupplyContractStatus, type SupplyScheduleStatus } from '../types';

export function refuse(field: string, message: string, line?: number): never {
  throw new InputError({ field, message, ...(line === undefined ? {} : { line }) });
}

export function requireText(field: string, value: string | null | undefined, message: string, line?: number): void {
  if (typeof value !== 'string' || value.trim() === '') refuse(field, message, line);
}

export function requirePositive(field: string, value: number, message: string, line?: number): void {
  if (typeof value !== 'number' || !Number.isFinite(value) || value <= 0) refuse(field, message, line);
}

export function requireNonNegative(field: string, value: number, message: string, line?: number): void {
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0) refuse(field, message, line);
}

// A real calendar day in year-month-day form; "2026-13-45" is refused like "2026-2-5".
export function requireIsoDate(field: string, value: string, message: string, line?: number): void {
  if (typeof value !== 'string' || !isDateText(value)) refuse(field, message, line);
}

export function requireContractStatus(value: string): asserts value is SupplyContractStatus {
  if (!SUPPLY_CONTRACT_STATUSES.includes(value as SupplyContractStatus)) refuse('status', 'Некорректный статус договора');
}

export function requireScheduleStatus(value: string): asserts value is SupplyScheduleStatus {
  if (!SUPPLY_SCHEDULE_STATUSES.includes(value as SupplyScheduleStatus)) refuse('status', 'Некорректный статус поставки');
}

// The status operation only plans or cancels: a receipt alone completes a delivery, and a completed one keeps
// its status (its delivered amount counts only while it is completed).
export function checkScheduleStatusChange(current: SupplyScheduleStatus, next: SupplyScheduleStatus): void {
  if (current === 'completed') refuse('status', 'Завершённую поставку нельзя вернуть в другой статус');
  if (next === 'completed') refuse('status', 'Поставку завершает только приёмка товара');
}

// Whole number of days, not negative.
export function checkPaymentTerms(days: number): void {
  requireNonNegative('paymentTermsDays', days, 'Срок оплаты не может быть отрицательным');
  if (!Number.isInteger(days)) refuse('paymentTermsDays', 'Срок оплаты указывается целым числом дней');
}

export function checkNewContract(input: { businessId: string; counterpartyId: string; name: string; status: string; paymentTermsDays: number }): void {
  requireText('businessId', input.businessId, 'Не указан бизнес');
  requireText('counterpartyId', input.counterpartyId, 'Не указан контрагент');
  requireText('name', input.name, 'Укажите название договора');
  requireContractStatus(input.status);
  checkPaymentTerms(input.paymentTermsDays);
}

// Only the fields present are checked.
export function checkContractPatch(patch: { name?: string; status?: string; counterpartyId?: string; paymentTermsDays?: number }): void {
  if (patch.name !== undefined) requireText('name', patch.name, 'Укажите название договора');
  if (patch.status !== undefined) requireContractStatus(patch.status);
  if (patch.counterpartyId !== undefined) requireText('counterpartyId', patch.counterpartyId, 'Не указан контрагент');
  if (patch.paymentTermsDays !== undefined) checkPaymentTerms(patch.paymentTermsDays);
}

export function checkContractItems(items: readonly { productId: string; agreedPrice: number; minQty: number }[]): void {
  const seen = new Set<string>();
  items.forEach((item, index) => {
    const line = index + 1;
    requireText('productId', item.productId, 'Не указан товар договора', line);
    requireNonNegative('agreedPrice', item.agreedPrice, 'Цена договора не может быть отрицательной', line);
    requirePositive('minQty', item.minQty, 'Минимальное количество должно быть больше 0', line);
    if (seen.has(item.productId)) refuse('productId', 'Товар не должен повторяться в договоре', line);
    seen.add(item.productId);
  });
}

export function checkReceiveInput(input: {
  businessId: string;
  scheduleId: string;
  warehouseId: string;
  items: readonly { productId: string; qty: number; price: number; expiresAt?: string | null }[];
}): void {
  requireText('businessId', input.businessId, 'Не указан бизнес');
  requireText('scheduleId', input.scheduleId, 'Не указана поставка');
  requireText('warehouseId', input.warehouseId, 'Не указан склад');
  if (input.items.length === 0) refuse('items', 'Нет товаров для приёма');
  input.items.forEach((item, index) => {
    const line = index + 1;
    requireText('productId', item.productId, 'Не указан товар поставки', line);
    requirePositive('qty', item.qty, 'Количество должно быть больше 0', line);
    requireNonNegative('price', item.price, 'Цена не может быть отрицательной', line);
    if (item.expiresAt != null) requireIsoDate('expiresAt', item.expiresAt, 'Некорректный срок годности', line);
  });
}
