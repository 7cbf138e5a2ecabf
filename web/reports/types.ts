// Records of the report queries, the dashboard and the reports screen.

// Instants as ISO-8601 UTC texts: from `dateFrom` (included) to `dateTo` (excluded); either may be absent.
export interface DateRange {
  dateFrom?: string;
  dateTo?: string;
}

export interface DashboardStats {
  stockValue: number;
  productCount: number;
  warehouseCount: number;
  lowStockCount: number;
}

export interface RecentOperation {
  id: string;
  type: string;
  documentNumber: string;
  warehouseName: string;
  itemCount: number;
  totalValue: number;
  createdAt: string;
}

export interface TopProduct {
  id: string;
  name: string;
  sku: string;
  outValue: number;
  outQty: number;
}

export interface PeriodStats {
  revenue: number;
  stockIn: number;
  operationsCount: number;
}

export interface MovementFilters extends DateRange {
  productId?: string;
  warehouseId?: string;
}

export interface MovementRow {
  // The line's id: two lines of one product in one document are two rows.
  id: string;
  operationId: string;
  type: string;
  documentNumber: string;
  warehouseName: string;
  productName: string;
  sku: string;
  qty: number;
  price: number;
  total: number;
  createdAt: string;
}

// Over every line the filter matches, not only the rows shown.
export interface MovementTotals {
  count: number;
  inTotal: number;
  outTotal: number;
}

export interface LowStockRow {
  id: string;
  name: string;
  sku: string;
  minStock: number;
  totalStock: number;
  deficit: number;
  // Null when the product's unit row is missing.
  unitShortName: string | null;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
}

export type AbcClass = 'A' | 'B' | 'C';

export interface AbcRow {
  id: string;
  name: string;
  sku: string;
  revenue: number;
  share: number;
  cumShare: number;
  class: AbcClass;
}

export type DashboardPeriod = 'today' | 'week' | 'month' | 'all';

export type AdminWarningType = 'warning' | 'error' | 'message';

export interface AdminWarning {
  active: boolean;
  show: boolean;
  type: string;
  title: string;
  message: string | null;
  updatedAt: string;
}

export interface NewsItem {
  id: string;
  title: string;
  body: string;
  imageUrl?: string;
  publishedAt: string;
}

export interface FeaturedItem {
  id: string;
  title: string;
  subtitle?: string;
  imageUrl: string;
  linkUrl?: string;
}

export interface TeamMember {
  id: string;
  isActive: boolean;
  isSelf: boolean;
}
