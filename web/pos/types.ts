// Records of the till: shifts, receipts and their lines, products as the till sees them, reports.
export type PosSessionStatus = 'open' | 'closed';
export type PosReceiptType = 'sale' | 'return';
export type PosPaymentMethod = 'cash' | 'card' | 'mixed';

export interface PosSession {
  id: string;
  businessId: string;
  warehouseId: string;
  warehouseName?: string;
  cashierName: string;
  status: PosSessionStatus;
  openingCash: number;
  closingCash: number | null;
  openedAt: string;
  closedAt: string | null;
  note: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface PackagingFields {
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
}

export interface PosReceiptItem extends PackagingFields {
  id: string;
  receiptId: string;
  productId: string;
  productName: string;
  sku: string;
  qty: number;
  price: number;
  discountPct: number;
  lineTotal: number;
}

export interface PosReceipt {
  id: string;
  businessId: string;
  sessionId: string;
  warehouseId: string;
  receiptNumber: string;
  type: PosReceiptType;
  paymentMethod: PosPaymentMethod;
  counterpartyId: string | null;
  subtotal: number;
  discountAmount: number;
  total: number;
  cashGiven: number | null;
  changeGiven: number | null;
  note: string | null;
  returnForId: string | null;
  stockOperationId: string | null;
  createdAt: string;
  items?: PosReceiptItem[];
}

export interface PosProduct extends PackagingFields {
  id: string;
  name: string;
  sku: string;
  barcode: string | null;
  salePrice: number;
  purchasePrice: number;
  stock: number;
  categoryId: string | null;
  unitShortName: string | null;
}

export interface PosTodaySummary {
  receiptCount: number;
  returnCount: number;
  totalSales: number;
  totalReturns: number;
  netRevenue: number;
  activeSessions: number;
}

export interface PosSessionReport {
  sessionId: string;
  cashierName: string;
  warehouseName: string;
  openingCash: number;
  closingCash: number | null;
  openedAt: string;
  closedAt: string | null;
  totalSales: number;
  totalReturns: number;
  netRevenue: number;
  cashSales: number;
  cardSales: number;
  totalChange: number;
  expectedCash: number;
  receiptCount: number;
  returnCount: number;
  averageCheck: number | null;
}

export interface PosSessionOpenInput {
  businessId: string;
  warehouseId: string;
  cashierName: string;
  openingCash: number;
  openedBy?: string | null;
}

export interface PosReceiptLineInput {
  productId: string;
  productName: string;
  sku: string;
  qty: number;
  price: number;
  discountPct: number;
  lineTotal: number;
  packageName?: string | null;
  packageShortName?: string | null;
  packageSize?: number | null;
}

export interface PosSaleInput {
  businessId: string;
  sessionId: string;
  warehouseId: string;
  paymentMethod: PosPaymentMethod;
  counterpartyId?: string | null;
  items: PosReceiptLineInput[];
  subtotal: number;
  discountAmount: number;
  total: number;
  cashGiven?: number;
  changeGiven?: number;
  note?: string;
}

export interface PosReturnInput {
  businessId: string;
  sessionId: string;
  warehouseId: string;
  paymentMethod: PosPaymentMethod;
  items: PosReceiptLineInput[];
  subtotal: number;
  total: number;
  note?: string;
  returnForId: string;
}
