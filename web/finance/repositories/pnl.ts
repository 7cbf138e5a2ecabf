// The profit and loss of a period and the monthly trend, each one statement.
import { subtractMoney, sumMoney } from '@/app/money';
import { getDb } from '@/db/handle';
import { marginPct } from '../rules/margin';
import type { MonthlyTrendRow, PnlSummary } from '../types';
import { COGS, IN_PERIOD, OPERATION_DAY, REVENUE, SALES_LINES } from './salesSql';

interface PnlRow {
  revenue: number;
  cogs: number;
  income: number;
  expense: number;
  paid: number;
}

// Client payments are shown beside the profit and never enter it.
export async function fetchPnlSummary(businessId: string, from: string, to: string): Promise<PnlSummary> {
  const [row] = await (await getDb()).select<PnlRow>(
    `WITH sales AS (SELECT ${REVENUE} AS revenue, ${COGS} AS cogs FROM ${SALES_LINES} AND ${IN_PERIOD}),
      manual AS (
        SELECT COALESCE(SUM(CASE WHEN type = 'income' THEN amount END), 0) AS income,
               COALESCE(SUM(CASE WHEN type = 'expense' THEN amount END), 0) AS expense
        FROM finance_transactions WHERE business_id = ? AND date BETWEEN ? AND ?
      ),
      paid AS (SELECT COALESCE(SUM(amount), 0) AS paid FROM client_payments WHERE business_id = ? AND date(paid_at) BETWEEN ? AND ?)
    SELECT sales.revenue, sales.cogs, manual.income, manual.expense, paid.paid FROM sales, manual, paid`,
    [businessId, from, to, businessId, from, to, businessId, from, to],
  );
  const revenue = row?.revenue ?? 0;
  const cogs = row?.cogs ?? 0;
  const grossProfit = subtractMoney(revenue, cogs);
  const manualIncome = row?.income ?? 0;
  const manualExpense = row?.expense ?? 0;
  return {
    revenue,
    cogs,
    grossProfit,
    grossMarginPct: marginPct(grossProfit, revenue),
    manualIncome,
    manualExpense,
    netProfit: subtractMoney(sumMoney([grossProfit, manualIncome]), manualExpense),
    clientPaymentsReceived: row?.paid ?? 0,
  };
}

interface TrendRow {
  month: string;
  revenue: number;
  cogs: number;
  income: number;
  expense: number;
}

// The newest `months` months that have sales or records, newest first; months with neither are absent. The
// months with sales are found newest first one index seek each, so only the lines of those months are summed.
export async function fetchMonthlyTrend(businessId: string, months = 12): Promise<MonthlyTrendRow[]> {
  const saleMonth = `substr(${OPERATION_DAY}, 1, 7)`;
  const rows = await (await getDb()).select<TrendRow>(
    `WITH RECURSIVE sale_months(month) AS (
        SELECT (SELECT ${saleMonth} FROM stock_operations o WHERE o.business_id = ? AND o.type = 'out' ORDER BY ${OPERATION_DAY} DESC LIMIT 1)
        UNION ALL
        SELECT (SELECT ${saleMonth} FROM stock_operations o WHERE o.business_id = ? AND o.type = 'out' AND ${OPERATION_DAY} < sale_months.month || '-01'
                ORDER BY ${OPERATION_DAY} DESC LIMIT 1)
        FROM sale_months WHERE sale_months.month IS NOT NULL LIMIT ?
      ),
      shown AS (
        SELECT month FROM sale_months WHERE month IS NOT NULL
        UNION SELECT strftime('%Y-%m', date) FROM finance_transactions WHERE business_id = ? AND strftime('%Y-%m', date) IS NOT NULL
        ORDER BY month DESC LIMIT ?
      ),
      since AS (SELECT MIN(month) || '-01' AS day FROM shown)
    SELECT month, SUM(revenue) AS revenue, SUM(cogs) AS cogs, SUM(income) AS income, SUM(expense) AS expense FROM (
        SELECT ${saleMonth} AS month, SUM(oi.qty * oi.price) AS revenue, SUM(oi.qty * p.purchase_price) AS cogs, 0 AS income, 0 AS expense
        FROM ${SALES_LINES} AND ${OPERATION_DAY} >= (SELECT day FROM since) GROUP BY 1
        UNION ALL
        SELECT strftime('%Y-%m', date), 0, 0, COALESCE(SUM(CASE WHEN type = 'income' THEN amount END), 0),
               COALESCE(SUM(CASE WHEN type = 'expense' THEN amount END), 0)
        FROM finance_transactions WHERE business_id = ? AND date >= (SELECT day FROM since) GROUP BY 1
      ) WHERE month IS NOT NULL GROUP BY month ORDER BY month DESC LIMIT ?`,
    [businessId, businessId, months, businessId, months, businessId, businessId, months],
  );
  return rows.map((row) => {
    const grossProfit = subtractMoney(row.revenue, row.cogs);
    return {
      month: row.month,
      revenue: row.revenue,
      cogs: row.cogs,
      grossProfit,
      manualIncome: row.income,
      manualExpense: row.expense,
      netProfit: subtractMoney(sumMoney([grossProfit, row.income]), row.expense),
    };
  });
}
