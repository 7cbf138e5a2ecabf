// The next receipt number, read inside the sale's or return's transaction so no receipt of the day has it.
import type { DbHandle } from '@/db/handle';
import { localDayStart } from '@/i18n/localDays';
import { freeReceiptNumber, receiptNumberDay, type ReceiptNumberPrefix } from '../rules/receiptNumber';

export async function nextReceiptNumber(tx: DbHandle, businessId: string, prefix: ReceiptNumberPrefix, now: Date = new Date()): Promise<string> {
  // Receipts of the local day were written after the previous day's start in UTC terms, whatever the zone.
  const since = localDayStart(now, -1);
  const rows = await tx.select<{ number: string }>(
    'SELECT receipt_number AS number FROM pos_receipts WHERE business_id = ? AND created_at >= ? AND receipt_number LIKE ?',
    [businessId, since, `${receiptNumberDay(prefix, now)}%`],
  );
  return freeReceiptNumber(prefix, new Set(rows.map((row) => row.number)), now);
}
