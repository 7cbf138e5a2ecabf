// Reading receipts: lists without lines, one receipt with its lines in the order they were written.
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import { localDayStart } from '@/i18n/localDays';
import type { PosReceipt, PosReceiptItem, PosReceiptType } from '../types';
import { RECEIPT_ITEM_COLUMNS, toPosReceipt, toPosReceiptItem, type DbRow } from './rows';

export interface PosReceiptFilters {
  sessionId?: string;
  type?: PosReceiptType;
  // Local calendar days (YYYY-MM-DD), both included.
  dateFrom?: string;
  dateTo?: string;
  limit?: number;
}

const DEFAULT_LIST_LIMIT = 100;

export const RECEIPT_COLUMNS =
  'id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, counterparty_id, subtotal, discount_amount, total, cash_given, change_given, note, return_for_id, stock_operation_id, created_at';

export async function listPosReceipts(businessId: string, filters: PosReceiptFilters = {}): Promise<PosReceipt[]> {
  const db = await getDb();
  const conditions = ['business_id = ?'];
  const values: (string | number)[] = [businessId];
  if (filters.sessionId) {
    conditions.push('session_id = ?');
    values.push(filters.sessionId);
  }
  if (filters.type) {
    conditions.push('type = ?');
    values.push(filters.type);
  }
  if (filters.dateFrom) {
    conditions.push('created_at >= ?');
    values.push(localDayStart(filters.dateFrom));
  }
  if (filters.dateTo) {
    conditions.push('created_at < ?');
    values.push(localDayStart(filters.dateTo, 1));
  }
  values.push(filters.limit ?? DEFAULT_LIST_LIMIT);
  const rows = await db.select<DbRow>(
    `SELECT ${RECEIPT_COLUMNS} FROM pos_receipts WHERE ${conditions.join(' AND ')} ORDER BY created_at DESC LIMIT ?`,
    values,
  );
  return rows.map(toPosReceipt);
}

// Lines in the order they were written (the rowid), not in the order of their random ids.
export async function readReceiptItems(db: DbHandle, receiptId: string): Promise<PosReceiptItem[]> {
  const rows = await db.select<DbRow>('SELECT * FROM pos_receipt_items WHERE receipt_id = ? ORDER BY rowid', [receiptId]);
  return rows.map(toPosReceiptItem);
}

// The lines as one JSON array, each line an array of its rowid (to put them in the order they were written) and
// RECEIPT_ITEM_COLUMNS' values: no column names repeated on every line of the answer.
const ITEMS_JSON = `(SELECT json_group_array(json_array(rowid, ${RECEIPT_ITEM_COLUMNS.join(', ')}))
  FROM pos_receipt_items WHERE receipt_id = pos_receipts.id) AS items`;

const itemRow = (line: unknown[]): DbRow => Object.fromEntries(RECEIPT_ITEM_COLUMNS.map((column, at) => [column, line[at + 1]]));

// The receipt with its lines in one read: its statement, and its row made into the receipt.
export function receiptWithItemsRead(receiptId: string): { sql: string; values: SqlValue[] } {
  return { sql: `SELECT ${RECEIPT_COLUMNS}, ${ITEMS_JSON} FROM pos_receipts WHERE id = ?`, values: [receiptId] };
}

export function toReceiptWithItems(row: DbRow & { items: string }): PosReceipt {
  const lines = (JSON.parse(row.items) as [number, ...unknown[]][]).sort((a, b) => a[0] - b[0]);
  return { ...toPosReceipt(row), items: lines.map((line) => toPosReceiptItem(itemRow(line))) };
}

export async function getPosReceipt(receiptId: string): Promise<PosReceipt | null> {
  const read = receiptWithItemsRead(receiptId);
  const [row] = await (await getDb()).select<DbRow & { items: string }>(read.sql, read.values);
  return row ? toReceiptWithItems(row) : null;
}
