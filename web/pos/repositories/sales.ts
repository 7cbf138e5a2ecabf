// Sales and returns. Each is one transaction: the receipt, its lines, its stock document with its lines and
// levels, and the receipt's link to the document. A failure at any step leaves none of it, and the sync
// operations are queued only after the commit.
import { runInWriteScope, type WriteScope } from '@/account/sync';
import { InputError } from '@/db/inputError';
import { executeAll } from '@/db/batchedWrites';
import { multiRowStatements, placeholders } from '@/db/sqlChunks';
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import { createStockOperation } from '@/stock';
import { sumMoney } from '@/app/money';
import { buildReturnLines, returnableLines, type ReturnableLine } from '../rules/returnRules';
import { checkPaymentMethod, checkReceiptLines, checkSaleInput } from '../rules/saleInput';
import type { PosReceipt, PosReceiptLineInput, PosReturnInput, PosSaleInput } from '../types';
import { nextReceiptNumber } from './receiptNumbers';
import { readReceiptItems, RECEIPT_COLUMNS } from './receipts';
import { toPosReceipt, type DbRow } from './rows';

const ITEM_COLUMNS = ['id', 'receipt_id', 'product_id', 'product_name', 'sku', 'qty', 'price', 'discount_pct', 'line_total', 'package_name', 'package_short_name', 'package_size'];

type ReceiptRow = Record<string, SqlValue>;

// The receipt and its lines in one batch; their sync operations are held in that order.
async function insertReceipt(scope: WriteScope, row: ReceiptRow, items: readonly PosReceiptLineInput[]): Promise<void> {
  const columns = Object.keys(row);
  const lines = items.map((item): SqlValue[] => [
    crypto.randomUUID(),
    String(row.id),
    item.productId,
    item.productName,
    item.sku ?? '',
    item.qty,
    item.price,
    item.discountPct,
    item.lineTotal,
    item.packageName ?? null,
    item.packageShortName ?? null,
    item.packageSize ?? null,
  ]);
  await executeAll(scope.tx, [
    { sql: `INSERT INTO pos_receipts (${columns.join(', ')}) VALUES ${placeholders(1, columns.length)}`, values: columns.map((column) => row[column]) },
    ...multiRowStatements(`INSERT INTO pos_receipt_items (${ITEM_COLUMNS.join(', ')})`, lines),
  ]);
  scope.held.upsert('pos_receipts', String(row.id), { ...row });
  for (const line of lines) scope.held.upsert('pos_receipt_items', String(line[0]), Object.fromEntries(ITEM_COLUMNS.map((column, i) => [column, line[i]])));
}

async function linkStockOperation(scope: WriteScope, receiptId: string, stockOperationId: string): Promise<void> {
  await scope.tx.execute('UPDATE pos_receipts SET stock_operation_id = ? WHERE id = ?', [stockOperationId, receiptId]);
  scope.held.upsert('pos_receipts', receiptId, { id: receiptId, stock_operation_id: stockOperationId });
}

// The shift must still be open, the warehouse the business's and in use, each of `products` the business's:
// read in the write's own transaction, so a second till or a stale screen cannot sell past them.
async function checkSaleTargets(tx: DbHandle, input: PosSaleInput | PosReturnInput, products: readonly string[]): Promise<void> {
  const [state] = await tx.select<{ shift: string | null; warehouseActive: number | null; found: string }>(
    `SELECT (SELECT status FROM pos_sessions WHERE id = ? AND business_id = ?) AS shift,
            (SELECT is_active FROM warehouses WHERE id = ? AND business_id = ?) AS warehouseActive,
            (SELECT json_group_array(id) FROM products WHERE business_id = ? AND id IN (SELECT value FROM json_each(?))) AS found`,
    [input.sessionId, input.businessId, input.warehouseId, input.businessId, input.businessId, JSON.stringify(products)],
  );
  if (state.shift === null) throw new InputError({ field: 'sessionId', message: 'The shift is not found' });
  if (state.shift !== 'open') throw new InputError({ field: 'sessionId', message: 'The shift is already closed' });
  if (state.warehouseActive === null) throw new InputError({ field: 'warehouseId', message: 'The warehouse is not found' });
  if (!state.warehouseActive) throw new InputError({ field: 'warehouseId', message: 'The warehouse is archived' });
  const [wanted, found] = [new Set(products), new Set(JSON.parse(state.found) as string[])];
  const missing = input.items.findIndex((item) => wanted.has(item.productId) && !found.has(item.productId));
  if (missing >= 0) {
    throw new InputError({ field: 'productId', line: missing + 1, message: `Line ${missing + 1} (${input.items[missing].productName}): the product is not found` });
  }
}

const stockLines = (items: readonly PosReceiptLineInput[]) =>
  items.map((item) => ({ productId: item.productId, qty: item.qty, price: item.price, batchNumber: null, expiresAt: null }));

export async function createPosSale(input: PosSaleInput): Promise<string> {
  checkSaleInput(input);
  return runInWriteScope(undefined, async (scope) => {
    await checkSaleTargets(scope.tx, input, [...new Set(input.items.map((item) => item.productId))]);
    const id = crypto.randomUUID();
    const receiptNumber = await nextReceiptNumber(scope.tx, input.businessId, 'CHK');
    const receipt: ReceiptRow = {
      id,
      business_id: input.businessId,
      session_id: input.sessionId,
      warehouse_id: input.warehouseId,
      receipt_number: receiptNumber,
      type: 'sale',
      payment_method: input.paymentMethod,
      counterparty_id: input.counterpartyId ?? null,
      subtotal: input.subtotal,
      discount_amount: input.discountAmount,
      total: input.total,
      cash_given: input.cashGiven ?? null,
      change_given: input.changeGiven ?? null,
      note: input.note ?? null,
      created_at: new Date().toISOString(),
    };
    await insertReceipt(scope, receipt, input.items);
    const stockOperationId = await createStockOperation(
      {
        businessId: input.businessId,
        type: 'out',
        warehouseId: input.warehouseId,
        documentNumber: receiptNumber,
        counterpartyId: input.counterpartyId ?? null,
        note: `Продажа: ${receiptNumber}`,
        createdBy: 'pos',
        items: stockLines(input.items),
      },
      scope,
    );
    await linkStockOperation(scope, id, stockOperationId);
    return id;
  });
}

export interface ReturnableSale {
  sale: PosReceipt;
  lines: ReturnableLine[];
}

async function readReturnableSale(db: DbHandle, saleId: string): Promise<ReturnableSale | null> {
  const [saleRow] = await db.select<DbRow>(`SELECT ${RECEIPT_COLUMNS} FROM pos_receipts WHERE id = ? AND type = 'sale'`, [saleId]);
  if (!saleRow) return null;
  const items = await readReceiptItems(db, saleId);
  const earlier = await db.select<{ productId: string; qty: number }>(
    "SELECT i.product_id AS productId, i.qty FROM pos_receipt_items i JOIN pos_receipts r ON r.id = i.receipt_id WHERE r.return_for_id = ? AND r.type = 'return'",
    [saleId],
  );
  const sale = { ...toPosReceipt(saleRow), items };
  return { sale, lines: returnableLines(sale, earlier) };
}

// A sale with its lines and, per line, what can still be returned (sold less earlier returns).
export async function getReturnableSale(saleId: string): Promise<ReturnableSale | null> {
  return readReturnableSale(await getDb(), saleId);
}

// A return takes back at most what the sale sold less what its earlier returns took, and refunds each line
// with its share of the sale's cart discount. Quantities come from the input; amounts are worked out here
// from the stored sale.
export async function createPosReturn(input: PosReturnInput): Promise<string> {
  checkReceiptLines(input.items);
  checkPaymentMethod(input.paymentMethod);
  return runInWriteScope(undefined, async (scope) => {
    const returnable = await readReturnableSale(scope.tx, input.returnForId);
    if (!returnable || returnable.sale.businessId !== input.businessId) throw new InputError({ field: 'returnForId', message: 'The sale to return is not found' });
    await checkSaleTargets(scope.tx, input, []);
    const quantities = new Map<string, number>();
    for (const item of input.items) quantities.set(item.productId, (quantities.get(item.productId) ?? 0) + item.qty);
    const lines = buildReturnLines(returnable.lines, quantities);
    if (lines.length === 0) throw new InputError({ field: 'items', message: 'Nothing to return' });
    const total = sumMoney(lines.map((line) => line.lineTotal));

    const id = crypto.randomUUID();
    const receiptNumber = await nextReceiptNumber(scope.tx, input.businessId, 'RET');
    const receipt: ReceiptRow = {
      id,
      business_id: input.businessId,
      session_id: input.sessionId,
      warehouse_id: input.warehouseId,
      receipt_number: receiptNumber,
      type: 'return',
      payment_method: input.paymentMethod,
      subtotal: total,
      discount_amount: 0,
      total,
      note: input.note ?? null,
      return_for_id: returnable.sale.id,
      created_at: new Date().toISOString(),
    };
    await insertReceipt(scope, receipt, lines);
    const stockOperationId = await createStockOperation(
      {
        businessId: input.businessId,
        type: 'in',
        warehouseId: input.warehouseId,
        documentNumber: receiptNumber,
        counterpartyId: null,
        note: `Возврат: ${receiptNumber}`,
        createdBy: 'pos',
        items: stockLines(lines),
      },
      scope,
    );
    await linkStockOperation(scope, id, stockOperationId);
    return id;
  });
}
