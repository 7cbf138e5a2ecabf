// The finance workbook: the period's statement, the monthly trend, the records and the three breakdowns, each a
// sheet named in the interface language. Figures are numeric cells except the statement's ru-RU texts.
import { downloadBlob } from '@/app/export';
import { fillPlaceholders, formatNumber, type TranslateFn } from '@/i18n';
import { categoryLabelKey } from '../rules/categories';
import { writeWorkbook, type SheetSpec } from './writeWorkbook';
import { writeWorkbookOffThread } from './writeWorkbookOffThread';
import type { ClientProfitRow, FinanceTransaction, MonthlyTrendRow, PnlSummary, ProductProfitRow, WarehouseProfitRow } from '../types';

export interface FinanceWorkbookData {
  pnl: PnlSummary;
  trend: MonthlyTrendRow[];
  transactions: FinanceTransaction[];
  productRows: ProductProfitRow[];
  clientRows: ClientProfitRow[];
  warehouseRows: WarehouseProfitRow[];
  dateFrom: string;
  dateTo: string;
}

const XLSX_MIME = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

const amountText = (value: number) => formatNumber(value, 2);
const percentText = (value: number) => `${formatNumber(value, 1)}%`;
const oneDecimal = (value: number) => Math.round(value * 10) / 10;

export function financeSheets(data: FinanceWorkbookData, t: TranslateFn): SheetSpec[] {
  const { pnl } = data;
  const sheets: SheetSpec[] = [
    {
      name: t('finance.tabs.summary', 'Summary'),
      widths: [32, 18],
      rows: [
        [t('finance.export.pnlTitle', 'Profit and loss')],
        [fillPlaceholders(t('finance.export.period', 'Period: {from} — {to}'), { from: data.dateFrom, to: data.dateTo })],
        [],
        [t('finance.export.metric', 'Metric'), t('stock.table.sum', 'Amount')],
        [t('finance.export.salesRevenue', 'Sales revenue'), amountText(pnl.revenue)],
        [t('finance.export.cogs', 'Cost of goods'), amountText(pnl.cogs)],
        [t('finance.grossProfit', 'Gross profit'), amountText(pnl.grossProfit)],
        [t('finance.export.grossMargin', 'Gross margin'), percentText(pnl.grossMarginPct)],
        [],
        [t('finance.extraIncome', 'Other income'), amountText(pnl.manualIncome)],
        [t('finance.export.manualExpenses', 'Manual expenses'), amountText(pnl.manualExpense)],
        [t('finance.export.clientPayments', 'Client payments'), amountText(pnl.clientPaymentsReceived)],
        [],
        [t('finance.netProfit', 'Net profit'), amountText(pnl.netProfit)],
      ],
    },
  ];
  if (data.trend.length > 0) {
    sheets.push({
      name: t('finance.export.sheet.trend', 'Monthly trend'),
      widths: [10, 14, 16, 16, 14, 12, 16],
      rows: [
        ['finance.month', 'finance.revenue', 'finance.cogs', 'finance.grossProfitShort', 'finance.extraIncomeShort', 'finance.expenses', 'finance.netProfit'].map((key) => t(key)),
        ...[...data.trend]
          .sort((a, b) => (a.month < b.month ? -1 : 1))
          .map((r) => [r.month, r.revenue, r.cogs, r.grossProfit, r.manualIncome, r.manualExpense, r.netProfit]),
      ],
    });
  }
  if (data.transactions.length > 0) {
    sheets.push({
      name: t('finance.tabs.transactions', 'Transactions'),
      widths: [12, 10, 18, 14, 36],
      rows: [
        ['common.date', 'cp.type', 'finance.category', 'stock.table.sum', 'finance.descriptionField'].map((key) => t(key)),
        ...data.transactions.map((tx) => {
          const categoryKey = categoryLabelKey(tx.category);
          return [
            tx.date,
            tx.type === 'income' ? t('finance.transaction.income', 'Income') : t('finance.transaction.expense', 'Expense'),
            categoryKey ? t(categoryKey, tx.category) : tx.category,
            tx.amount,
            tx.description ?? '',
          ];
        }),
      ],
    });
  }
  if (data.productRows.length > 0) {
    sheets.push({
      name: t('finance.tabs.products', 'By product'),
      widths: [28, 12, 14, 14, 16, 16, 10],
      rows: [
        ['stock.table.product', 'productForm.sku', 'finance.export.soldUnits', 'finance.revenue', 'finance.cogs', 'finance.grossProfitShort', 'finance.marginPct'].map((key) => t(key)),
        ...data.productRows.map((r) => [r.name, r.sku, r.qtySold, r.revenue, r.cogs, r.grossProfit, oneDecimal(r.marginPct)]),
      ],
    });
  }
  if (data.clientRows.length > 0) {
    sheets.push({
      name: t('finance.tabs.clients', 'By client'),
      widths: [24, 16, 14, 16, 16, 10],
      rows: [
        ['supplier.client', 'cp.phone', 'finance.revenue', 'finance.cogs', 'finance.grossProfitShort', 'finance.marginPct'].map((key) => t(key)),
        ...data.clientRows.map((r) => [r.name, r.phone ?? '', r.revenue, r.cogs, r.grossProfit, oneDecimal(r.marginPct)]),
      ],
    });
  }
  if (data.warehouseRows.length > 0) {
    sheets.push({
      name: t('finance.tabs.warehouses', 'By warehouse'),
      widths: [22, 14, 16, 16, 10],
      rows: [
        ['stock.table.warehouse', 'finance.revenue', 'finance.cogs', 'finance.grossProfitShort', 'finance.marginPct'].map((key) => t(key)),
        ...data.warehouseRows.map((r) => [r.name, r.revenue, r.cogs, r.grossProfit, oneDecimal(r.marginPct)]),
      ],
    });
  }
  return sheets;
}

export function buildFinanceWorkbook(data: FinanceWorkbookData, t: TranslateFn): Promise<ArrayBuffer> {
  return writeWorkbook(financeSheets(data, t));
}

// The sheets' content is worked out here; the file is written in a worker, so the page's thread stays free.
export async function exportFinanceWorkbook(data: FinanceWorkbookData, t: TranslateFn): Promise<void> {
  const buffer = await writeWorkbookOffThread(financeSheets(data, t));
  downloadBlob(new Blob([buffer], { type: XLSX_MIME }), `finance_${data.dateFrom}_${data.dateTo}.xlsx`);
}
