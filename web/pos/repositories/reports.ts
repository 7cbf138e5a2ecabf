// Today's takings and the shift report, summed in whole minor units so that no float error creeps in.
import { getDb } from '@/db/handle';
import { localDayStart } from '@/i18n/localDays';
import { divideRounded, fromMinor, toMinor } from '@/app/money';
import type { PosSessionReport, PosTodaySummary } from '../types';
import { SESSION_COLUMNS, toPosSession, type DbRow } from './rows';

const cents = (column: string) => `CAST(ROUND(${column} * 100) AS INTEGER)`;
const minor = (value: unknown) => BigInt(Number(value ?? 0));


export async function getPosTodaySummary(businessId: string, now = new Date()): Promise<PosTodaySummary> {
  if (!businessId) return { receiptCount: 0, returnCount: 0, totalSales: 0, totalReturns: 0, netRevenue: 0, activeSessions: 0 };
  const db = await getDb();
  const [sums] = await db.select<DbRow>(
    `SELECT COUNT(CASE WHEN type = 'sale' THEN 1 END) AS receipts, COUNT(CASE WHEN type = 'return' THEN 1 END) AS returns,
       COALESCE(SUM(CASE WHEN type = 'sale' THEN ${cents('total')} END), 0) AS sales,
       COALESCE(SUM(CASE WHEN type = 'return' THEN ${cents('total')} END), 0) AS refunds
     FROM pos_receipts WHERE business_id = ? AND created_at >= ?`,
    [businessId, localDayStart(now)],
  );
  const [open] = await db.select<DbRow>("SELECT COUNT(*) AS n FROM pos_sessions WHERE business_id = ? AND status = 'open'", [businessId]);
  const sales = minor(sums.sales);
  const refunds = minor(sums.refunds);
  return {
    receiptCount: Number(sums.receipts),
    returnCount: Number(sums.returns),
    totalSales: fromMinor(sales),
    totalReturns: fromMinor(refunds),
    netRevenue: fromMinor(sales - refunds),
    activeSessions: Number(open.n),
  };
}

// What a mixed return pays back in cash: the sale's cash part (cash taken less change) less what the sale's
// earlier returns paid back, at most the return's total; the rest goes back to the card.
const MIXED_CASH_REFUND = `MAX(0, MIN(${cents('r.total')},
  (SELECT ${cents('s.cash_given')} - ${cents('COALESCE(s.change_given, 0)')} FROM pos_receipts s WHERE s.id = r.return_for_id)
  - (SELECT COALESCE(SUM(${cents('e.total')}), 0) FROM pos_receipts e
     WHERE e.return_for_id = r.return_for_id AND e.type = 'return' AND (e.created_at < r.created_at OR (e.created_at = r.created_at AND e.id < r.id)))))`;

// Expected cash is the opening cash plus the cash sales (cash taken less change) less the cash paid back; the card
// part of a mixed sale counts in the card sales, its cash part in the cash sales.
export async function getPosSessionReport(sessionId: string): Promise<PosSessionReport | null> {
  const db = await getDb();
  const shifts = await db.select<DbRow>(
    `SELECT ${SESSION_COLUMNS} FROM pos_sessions s LEFT JOIN warehouses w ON w.id = s.warehouse_id WHERE s.id = ?`,
    [sessionId],
  );
  if (shifts.length === 0) return null;
  const shift = toPosSession(shifts[0]);
  const [sums] = await db.select<DbRow>(
    `SELECT COUNT(CASE WHEN r.type = 'sale' THEN 1 END) AS receipts, COUNT(CASE WHEN r.type = 'return' THEN 1 END) AS returns,
       COALESCE(SUM(CASE WHEN r.type = 'sale' THEN ${cents('r.total')} END), 0) AS sales,
       COALESCE(SUM(CASE WHEN r.type = 'return' THEN ${cents('r.total')} END), 0) AS refunds,
       COALESCE(SUM(CASE WHEN r.type = 'sale' AND r.payment_method IN ('cash', 'mixed') THEN ${cents('COALESCE(r.cash_given, r.total)')} END), 0) AS cash_taken,
       COALESCE(SUM(CASE WHEN r.type = 'sale' THEN ${cents('COALESCE(r.change_given, 0)')} END), 0) AS change_total,
       COALESCE(SUM(CASE WHEN r.type = 'sale' AND r.payment_method = 'card' THEN ${cents('r.total')}
         WHEN r.type = 'sale' AND r.payment_method = 'mixed' THEN ${cents('r.total')} - ${cents('COALESCE(r.cash_given, r.total)')} + ${cents('COALESCE(r.change_given, 0)')} END), 0) AS card,
       COALESCE(SUM(CASE WHEN r.type = 'return' AND r.payment_method = 'cash' THEN ${cents('r.total')}
         WHEN r.type = 'return' AND r.payment_method = 'mixed' THEN ${MIXED_CASH_REFUND} END), 0) AS cash_refunds
     FROM pos_receipts r WHERE r.session_id = ?`,
    [sessionId],
  );
  const receiptCount = Number(sums.receipts);
  const sales = minor(sums.sales);
  const refunds = minor(sums.refunds);
  const change = minor(sums.change_total);
  const cashSales = minor(sums.cash_taken) - change;
  const opening = toMinor(shift.openingCash);
  return {
    sessionId,
    cashierName: shift.cashierName,
    warehouseName: shift.warehouseName ?? '',
    openingCash: shift.openingCash,
    closingCash: shift.closingCash,
    openedAt: shift.openedAt,
    closedAt: shift.closedAt,
    totalSales: fromMinor(sales),
    totalReturns: fromMinor(refunds),
    netRevenue: fromMinor(sales - refunds),
    cashSales: fromMinor(cashSales),
    cardSales: fromMinor(minor(sums.card)),
    totalChange: fromMinor(change),
    expectedCash: fromMinor(opening + cashSales - minor(sums.cash_refunds)),
    receiptCount,
    returnCount: Number(sums.returns),
    averageCheck: receiptCount > 0 ? fromMinor(divideRounded(sales, BigInt(receiptCount))) : null,
  };
}
