// A sale and a shift report to lay out in tests.
import type { PosReceipt, PosReceiptItem, PosSessionReport } from '../types';

function line(fields: Partial<PosReceiptItem> & Pick<PosReceiptItem, 'productName' | 'qty' | 'price' | 'lineTotal'>): PosReceiptItem {
  return {
    id: `line-${fields.productName}`,
    receiptId: 'r1',
    productId: `p-${fields.productName}`,
    sku: '',
    discountPct: 0,
    packageName: null,
    packageShortName: null,
    packageSize: null,
    ...fields,
  };
}

export const SALE: PosReceipt = {
  id: 'r1',
  businessId: 'b1',
  sessionId: 's1',
  warehouseId: 'w1',
  receiptNumber: 'CHK-20261214-4821',
  type: 'sale',
  paymentMethod: 'cash',
  counterpartyId: null,
  subtotal: 1332.3,
  discountAmount: 66.62,
  total: 1265.68,
  cashGiven: 1500,
  changeGiven: 234.32,
  note: null,
  returnForId: null,
  stockOperationId: 'op1',
  createdAt: '2026-12-14T09:05:30.000Z',
  items: [
    line({ productName: 'Молоко 3,2% 1 л', qty: 2, price: 89.9, lineTotal: 179.8 }),
    line({ productName: 'Хлеб бородинский нарезной', qty: 1, price: 60, discountPct: 12.5, lineTotal: 52.5 }),
    line({
      productName: 'Вода <b>0,5</b>',
      qty: 30,
      price: 36.67,
      lineTotal: 1100,
      packageName: 'Упаковка',
      packageShortName: 'уп.',
      packageSize: 12,
    }),
  ],
};

export const REPORT: PosSessionReport = {
  sessionId: 's1',
  cashierName: 'Анна',
  warehouseName: 'Основной склад',
  openingCash: 5000,
  closingCash: 6265.68,
  openedAt: '2026-12-14T08:00:00.000Z',
  closedAt: '2026-12-14T20:30:00.000Z',
  totalSales: 2265.68,
  totalReturns: 52.5,
  netRevenue: 2213.18,
  cashSales: 1265.68,
  cardSales: 1000,
  totalChange: 234.32,
  expectedCash: 6265.68,
  receiptCount: 2,
  returnCount: 1,
  averageCheck: 1132.84,
};
