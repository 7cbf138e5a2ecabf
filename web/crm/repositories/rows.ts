// Rows of the client tables as read, turned into records: one toX(row) per table.
import type { ClientComment, ClientPayment, ClientPrice, ClientReminder, CrmClient } from '../types';
import { clientDebt } from '../rules/debt';

export interface CrmClientRow extends Omit<CrmClient, 'tags' | 'debt'> {
  tags: string | null;
}

// The stored JSON list of texts; anything else reads as no tags.
export function parseTags(stored: string | null): string[] {
  if (!stored) return [];
  try {
    const value: unknown = JSON.parse(stored);
    return Array.isArray(value) ? value.filter((tag): tag is string => typeof tag === 'string') : [];
  } catch {
    return [];
  }
}

export function toCrmClient(row: CrmClientRow): CrmClient {
  return {
    ...row,
    note: row.note || null,
    tags: parseTags(row.tags),
    debt: clientDebt(row.totalPurchases, row.totalPaid),
  };
}

export const CLIENT_COMMENT_COLUMNS = 'id, client_id AS clientId, business_id AS businessId, body, created_by AS createdBy, created_at AS createdAt';
export type ClientCommentRow = ClientComment;

export const CLIENT_REMINDER_COLUMNS =
  'id, client_id AS clientId, business_id AS businessId, body, due_date AS dueDate, is_done AS isDone, created_at AS createdAt, updated_at AS updatedAt';
export interface ClientReminderRow extends Omit<ClientReminder, 'isDone'> {
  isDone: number;
}

export function toClientReminder(row: ClientReminderRow): ClientReminder {
  return { ...row, isDone: row.isDone === 1 };
}

export const CLIENT_PRICE_COLUMNS =
  'cp.id, cp.client_id AS clientId, cp.business_id AS businessId, cp.product_id AS productId, cp.price, cp.created_at AS createdAt, cp.updated_at AS updatedAt';
export type ClientPriceRow = ClientPrice;

export const CLIENT_PAYMENT_COLUMNS = 'id, client_id AS clientId, business_id AS businessId, amount, paid_at AS paidAt, note, created_at AS createdAt';
export function toClientPayment(row: ClientPayment): ClientPayment {
  return { ...row, note: row.note || null };
}
