// Checks of supply input, each refusing with its fixed message before anything is written.
import { isDateText } from '@/stock';
import { SUPPLY_CONTRACT_STATUSES, SUPPLY_SCHEDULE_STATUSES, type SupplyContractStatus, type SupplyScheduleStatus } from '../types';

export class SupplyInputError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'SupplyInputError';
  }
}

export function requireText(value: string | null | undefined, message: string): void {
  if (typeof value !== 'string' || value.trim() === '') throw new SupplyInputError(message);
}

export function requirePositive(value: number, message: string): void {
  if (typeof value !== 'number' || !Number.isFinite(value) || value <= 0) throw new SupplyInputError(message);
}

export function requireNonNegative(value: number, message: string): void {
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0) throw new SupplyInputError(message);
}

// A real calendar day in year-month-day form; "2026-13-45" is refused like "2026-2-5".
export function requireIsoDate(value: string, message: string): void {
  if (typeof value !== 'string' || !isDateText(value)) throw new SupplyInputError(message);
}

export function requireContractStatus(value: string): asserts value is SupplyContractStatus {
  if (!SUPPLY_CONTRACT_STATUSES.includes(value as SupplyContractStatus)) throw new SupplyInputError('Некорректный статус договора');
}

export function requireScheduleStatus(value: string): asserts value is SupplyScheduleStatus {
  if (!SUPPLY_SCHEDULE_STATUSES.includes(value as SupplyScheduleStatus)) throw new SupplyInputError('Некорректный статус поставки');
}

// The status operation only plans or cancels: a receipt alone completes a delivery, and a completed one keeps
// its status (its delivered amount counts only while it is completed).
export function checkScheduleStatusChange(current: SupplyScheduleStatus, next: SupplyScheduleStatus): void {
  if (current === 'completed') throw new SupplyInputError('Завершённую поставку нельзя вернуть в другой статус');
  if (next === 'completed') throw new SupplyInputError('Поставку завершает только приёмка товара');
}

// Whole number of days, not negative.
export function checkPaymentTerms(days: number): void {
  requireNonNegative(days, 'Срок оплаты не может быть отрицательным');
  if (!Number.isInteger(days)) throw new SupplyInputError('Срок оплаты указывается целым числом дней');
}

export function checkNewContract(input: { businessId: string; counterpartyId: string; name: string; status: string; paymentTermsDays: number }): void {
  requireText(input.businessId, 'Не указан бизнес');
  requireText(input.counterpartyId, 'Не указан контрагент');
  requireText(input.name, 'Укажите название договора');
  requireContractStatus(input.status);
  checkPaymentTerms(input.paymentTermsDays);
}

// Only the fields present are checked.
export function checkContractPatch(patch: { name?: string; status?: string; counterpartyId?: string; paymentTermsDays?: number }): void {
  if (patch.name !== undefined) requireText(patch.name, 'Укажите название договора');
  if (patch.status !== undefined) requireContractStatus(patch.status);
  if (patch.counterpartyId !== undefined) requireText(patch.counterpartyId, 'Не указан контрагент');
  if (patch.paymentTermsDays !== undefined) checkPaymentTerms(patch.paymentTermsDays);
}

export function checkContractItems(items: readonly { productId: string; agreedPrice: number; minQty: number }[]): void {
  const seen = new Set<string>();
  for (const item of items) {
    requireText(item.productId, 'Не указан товар договора');
    requireNonNegative(item.agreedPrice, 'Цена договора не может быть отрицательной');
    requirePositive(item.minQty, 'Минимальное количество должно быть больше 0');
    if (seen.has(item.productId)) throw new SupplyInputError('Товар не должен повторяться в договоре');
    seen.add(item.productId);
  }
}

export function checkReceiveInput(input: {
  businessId: string;
  scheduleId: string;
  warehouseId: string;
  items: readonly { productId: string; qty: number; price: number; expiresAt?: string | null }[];
}): void {
  requireText(input.businessId, 'Не указан бизнес');
  requireText(input.scheduleId, 'Не указана поставка');
  requireText(input.warehouseId, 'Не указан склад');
  if (input.items.length === 0) throw new SupplyInputError('Нет товаров для приёма');
  for (const item of input.items) {
    requireText(item.productId, 'Не указан товар поставки');
    requirePositive(item.qty, 'Количество должно быть больше 0');
    requireNonNegative(item.price, 'Цена не может быть отрицательной');
    if (item.expiresAt != null) requireIsoDate(item.expiresAt, 'Некорректный срок годности');
  }
}
