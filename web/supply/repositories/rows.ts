// Row-to-record mapping of the supply tables.
import type { SupplyContract, SupplyContractItem, SupplyContractSummary, SupplyDebtRow, SupplyPayment, SupplySchedule } from '../types';

export type DbRow = Record<string, unknown>;

const text = (value: unknown): string | null => (value === null || value === undefined ? null : String(value));
const amount = (value: unknown): number => (value === null || value === undefined ? 0 : Number(value));

export const CONTRACT_COLUMNS = ['id', 'business_id', 'counterparty_id', 'name', 'status', 'payment_terms_days', 'note', 'created_at', 'updated_at'];
export const ITEM_COLUMNS = ['id', 'contract_id', 'product_id', 'agreed_price', 'min_qty'];
export const SCHEDULE_COLUMNS = ['id', 'contract_id', 'planned_date', 'status', 'note', 'operation_id', 'created_at', 'updated_at'];
export const PAYMENT_COLUMNS = ['id', 'contract_id', 'amount', 'paid_at', 'note', 'created_at'];

// Column list of a table's alias, for a SELECT.
export const columnsOf = (alias: string, columns: readonly string[]) => columns.map((column) => `${alias}.${column}`).join(', ');

// A row as stored, keyed by column name: what a sync upsert carries.
export const storedRow = (row: DbRow, columns: readonly string[]): Record<string, unknown> =>
  Object.fromEntries(columns.map((column) => [column, row[column] ?? null]));

export function toSupplyContract(row: DbRow): SupplyContract {
  return {
    id: String(row.id),
    businessId: String(row.business_id),
    counterpartyId: String(row.counterparty_id),
    name: String(row.name),
    status: String(row.status) as SupplyContract['status'],
    paymentTermsDays: amount(row.payment_terms_days),
    note: text(row.note),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
  };
}

export function toSupplyContractSummary(row: DbRow): SupplyContractSummary {
  return {
    ...toSupplyContract(row),
    counterpartyName: String(row.counterparty_name ?? ''),
    itemsCount: amount(row.items_count),
    totalPaid: amount(row.total_paid),
    totalDelivered: amount(row.total_delivered),
    debt: amount(row.debt),
  };
}

export function toSupplyContractItem(row: DbRow): SupplyContractItem {
  return {
    id: String(row.id),
    contractId: String(row.contract_id),
    productId: String(row.product_id),
    agreedPrice: amount(row.agreed_price),
    minQty: amount(row.min_qty),
    productName: String(row.product_name ?? ''),
    sku: String(row.sku ?? ''),
    unitShortName: text(row.unit_short_name),
  };
}

export function toSupplySchedule(row: DbRow): SupplySchedule {
  return {
    id: String(row.id),
    contractId: String(row.contract_id),
    plannedDate: String(row.planned_date),
    status: String(row.status) as SupplySchedule['status'],
    note: text(row.note),
    operationId: text(row.operation_id),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
    contractName: String(row.contract_name ?? ''),
    counterpartyName: String(row.counterparty_name ?? ''),
    counterpartyId: String(row.counterparty_id ?? ''),
  };
}

export function toSupplyPayment(row: DbRow): SupplyPayment {
  return {
    id: String(row.id),
    contractId: String(row.contract_id),
    amount: amount(row.amount),
    paidAt: String(row.paid_at),
    note: text(row.note),
    createdAt: String(row.created_at),
  };
}

export function toSupplyDebtRow(row: DbRow): SupplyDebtRow {
  return {
    contractId: String(row.contract_id),
    contractName: String(row.contract_name),
    counterpartyId: String(row.counterparty_id),
    counterpartyName: String(row.counterparty_name),
    totalDelivered: amount(row.total_delivered),
    totalPaid: amount(row.total_paid),
    debt: amount(row.debt),
    overdueCount: amount(row.overdue_count),
  };
}
