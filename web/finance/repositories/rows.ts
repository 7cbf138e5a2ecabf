// Row-to-record mapping of the finance tables.
import type { FinanceTransaction, FinanceTransactionType } from '../types';

export type DbRow = Record<string, unknown>;

export const TRANSACTION_COLUMNS = 'id, business_id, type, category, amount, date, description, created_at, updated_at';

export function toFinanceTransaction(row: DbRow): FinanceTransaction {
  return {
    id: String(row.id),
    businessId: String(row.business_id),
    type: row.type as FinanceTransactionType,
    category: String(row.category),
    amount: Number(row.amount),
    date: String(row.date),
    description: row.description == null ? null : String(row.description),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
  };
}
