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
  // A caller whose record must be the same on every device derives the id; otherwise a new one.
  id?: string;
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

export type TaxRegime = 'vat_income' | 'simplified_revenue' | 'simplified_profit' | 'custom';
export type TaxPeriodType = 'monthly' | 'quarterly' | 'annual';
export type TaxPeriodStatus = 'draft' | 'filed';
export type TaxPresetKey =
  | 'kz_vat'
  | 'kz_simplified'
  | 'ru_vat'
  | 'ru_usn6'
  | 'ru_usn15'
  | 'uz_enp'
  | 'us_federal'
  | 'eu_standard'
  | 'eu_small'
  | 'cn_general'
  | 'cn_small'
  | 'custom';

export interface TaxSettings {
  businessId: string;
  regime: TaxRegime;
  // Percent, 0 … 100.
  vatRate: number;
  // True: VAT is inside the prices; false: on top.
  vatInclusive: boolean;
  incomeTaxRate: number;
  simplifiedRate: number;
  taxBase: 'revenue';
  periodType: TaxPeriodType;
  presetKey: string | null;
  notes: string | null;
}

export interface TaxPeriod {
  id: string;
  businessId: string;
  startDate: string;
  endDate: string;
  revenue: number;
  costOfGoods: number;
  profit: number;
  vatAmount: number;
  incomeTaxAmount: number;
  totalTax: number;
  // The user's actual amount, which replaces totalTax wherever a total is shown.
  overrideTotal: number | null;
  status: TaxPeriodStatus;
  notes: string | null;
  calculatedAt: string;
  createdAt: string;
  updatedAt: string;
}

export interface TaxPeriodPatch {
  overrideTotal?: number | null;
  status?: TaxPeriodStatus;
  notes?: string | null;
}
