// Records of finance: manual income and expense records and the profit figures worked out from sales.
export type FinanceTransactionType = 'income' | 'expense';

export interface FinanceTransaction {
  id: string;
  businessId: string;
  type: FinanceTransactionType;
  category: string;
  amount: number;
  date: string;
  description: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface NewFinanceTransaction {
  businessId: string;
  type: FinanceTransactionType;
  category: string;
  amount: number;
  // Calendar date, year-month-day.
  date: string;
  description?: string | null;
}

export interface TransactionFilter {
  type?: FinanceTransactionType;
  dateFrom?: string;
  dateTo?: string;
  // At most this many records (200 when absent); null for every record.
  limit?: number | null;
}

export interface FinanceCategory {
  value: string;
  label: string;
}

export interface PnlSummary {
  revenue: number;
  cogs: number;
  grossProfit: number;
  grossMarginPct: number;
  manualIncome: number;
  manualExpense: number;
  netProfit: number;
  clientPaymentsReceived: number;
}

export interface MonthlyTrendRow {
  // Year and month, such as 2026-03.
  month: string;
  revenue: number;
  cogs: number;
  grossProfit: number;
  manualIncome: number;
  manualExpense: number;
  netProfit: number;
}

export interface ProductProfitRow {
  id: string;
  name: string;
  sku: string;
  qtySold: number;
  revenue: number;
  cogs: number;
  grossProfit: number;
  marginPct: number;
}

export interface ClientProfitRow {
  id: string;
  name: string;
  phone: string | null;
  revenue: number;
  cogs: number;
  grossProfit: number;
  marginPct: number;
  totalPaid: number;
  debt: number;
}

export interface WarehouseProfitRow {
  id: string;
  name: string;
  revenue: number;
  cogs: number;
  grossProfit: number;
  marginPct: number;
  operationsCount: number;
}

export interface ClientDebtRow {
  clientId: string;
  clientName: string;
  phone: string | null;
  totalPurchases: number;
  totalPaid: number;
  debt: number;
}
