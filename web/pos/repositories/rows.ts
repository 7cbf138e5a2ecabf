// Row-to-record mapping of the till's tables.
import type { PosProduct, PosReceipt, PosReceiptItem, PosSession } from '../types';

export type DbRow = Record<string, unknown>;

const text = (value: unknown): string | null => (value === null || value === undefined ? null : String(value));
const amount = (value: unknown): number => (value === null || value === undefined ? 0 : Number(value));
const optionalAmount = (value: unknown): number | null => (value === null || value === undefined ? null : Number(value));

export const SESSION_COLUMNS =
  's.id, s.business_id, s.warehouse_id, w.name AS warehouse_name, s.cashier_name, s.status, s.opening_cash, s.closing_cash, s.opened_at, s.closed_at, s.note, s.created_at, s.updated_at';

export function toPosSession(row: DbRow): PosSession {
  return {
    id: String(row.id),
    businessId: String(row.business_id),
    warehouseId: String(row.warehouse_id),
    warehouseName: text(row.warehouse_name) ?? undefined,
    cashierName: String(row.cashier_name),
    status: row.status === 'closed' ? 'closed' : 'open',
    openingCash: amount(row.opening_cash),
    closingCash: optionalAmount(row.closing_cash),
    openedAt: String(row.opened_at),
    closedAt: text(row.closed_at),
    note: text(row.note),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
  };
}

export function toPosReceipt(row: DbRow): PosReceipt {
  return {
    id: String(row.id),
    businessId: String(row.business_id),
    sessionId: String(row.session_id),
    warehouseId: String(row.warehouse_id),
    receiptNumber: String(row.receipt_number),
    type: row.type === 'return' ? 'return' : 'sale',
    paymentMethod: row.payment_method as PosReceipt['paymentMethod'],
    counterpartyId: text(row.counterparty_id),
    subtotal: amount(row.subtotal),
    discountAmount: amount(row.discount_amount),
    total: amount(row.total),
    cashGiven: optionalAmount(row.cash_given),
    changeGiven: optionalAmount(row.change_given),
    note: text(row.note),
    returnForId: text(row.return_for_id),
    stockOperationId: text(row.stock_operation_id),
    createdAt: String(row.created_at),
  };
}

export const RECEIPT_ITEM_COLUMNS = ['id', 'receipt_id', 'product_id', 'product_name', 'sku', 'qty', 'price', 'discount_pct', 'line_total', 'package_name', 'package_short_name', 'package_size'];

export function toPosReceiptItem(row: DbRow): PosReceiptItem {
  return {
    id: String(row.id),
    receiptId: String(row.receipt_id),
    productId: String(row.product_id),
    productName: String(row.product_name),
    sku: text(row.sku) ?? '',
    qty: Number(row.qty),
    price: Number(row.price),
    discountPct: amount(row.discount_pct),
    lineTotal: Number(row.line_total),
    packageName: text(row.package_name),
    packageShortName: text(row.package_short_name),
    packageSize: optionalAmount(row.package_size),
  };
}

export const POS_PRODUCT_COLUMNS =
  'p.id, p.name, p.sku, p.barcode, p.sale_price, p.purchase_price, COALESCE(l.qty, 0) AS stock, p.category_id, u.short_name AS unit_short_name, p.package_name, p.package_short_name, p.package_size';

export const POS_PRODUCT_JOINS =
  'FROM products p LEFT JOIN units u ON u.id = p.unit_id LEFT JOIN stock_levels l ON l.product_id = p.id AND l.warehouse_id = ?';

export function toPosProduct(row: DbRow): PosProduct {
  return {
    id: String(row.id),
    name: String(row.name),
    sku: text(row.sku) ?? '',
    barcode: text(row.barcode),
    salePrice: amount(row.sale_price),
    purchasePrice: amount(row.purchase_price),
    stock: amount(row.stock),
    categoryId: text(row.category_id),
    unitShortName: text(row.unit_short_name),
    packageName: text(row.package_name),
    packageShortName: text(row.package_short_name),
    packageSize: optionalAmount(row.package_size),
  };
}
