// The next receipt number, drawn against the numbers of the day so no receipt of the day has it.
import type { DbHandle, SqlValue } from '@/db/handle';
import { localDayStart } from '@/i18n/localDays';
import { freeReceiptNumber, receiptNumberDay, type ReceiptNumberPrefix } from '../rules/receiptNumber';

// The numbers of the local day with the prefix as one JSON array: a scalar subquery for a larger read.
export function dayNumbersColumn(businessId: string, prefix: ReceiptNumberPrefix, now: Date): { sql: string; values: SqlValue[] } {
  // Receipts of the local day were written after the previous day's start in UTC terms, whatever the zone.
  return {
    sql: '(SELECT json_group_array(receipt_number) FROM pos_receipts WHERE business_id = ? AND created_at >= ? AND receipt_number LIKE ?)',
    values: [businessId, localDayStart(now, -1), `${receiptNumberDay(prefix, now)}%`],
  };
}

export const receiptNumberFree = (prefix: ReceiptNumberPrefix, dayNumbers: string, now: Date): string =>
  freeReceiptNumber(prefix, new Set(JSON.parse(dayNumbers) as string[]), now);

// Read inside the sale's or return's transaction.
export async function nextReceiptNumber(tx: DbHandle, businessId: string, prefix: ReceiptNumberPrefix, now: Date = new Date()): Promise<string> {
  const numbers = dayNumbersColumn(businessId, prefix, now);
  const [row] = await tx.select<{ numbers: string }>(`SELECT ${numbers.sql} AS numbers`, numbers.values);
  return receiptNumberFree(prefix, row.numbers, now);
}
