// Sales and returns. Each is one transaction: the receipt, its lines, its stock document with its lines and
// levels, and the receipt's link to the document, with their sync operations queued in it. A failure at any step
// leaves none of it. A sale is planned whole in the page and sent as one transaction batch.
import { runInWriteScope, runPlannedWrite, type PlannedSync, type WriteScope } from '@/account/sync';
import { InputError } from '@/db/inputError';
import { BatchError } from '@/db/batchError';
import { executeAll, statementError } from '@/db/batchedWrites';
import { multiRowStatements, placeholders } from '@/db/sqlChunks';
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import type { BatchStatement, TransactionStatement } from '@/db/types';
import { createStockOperation, planStockOperation, stockLevelReadBack, stockOperationSyncRows } from '@/stock';
import { roundQuantity, sumMoney } from '@/app/money';
import { buildReturnLines, returnableLines, type ReturnableLine } from '../rules/returnRules';
import { makeReceiptNumber } from '../rules/receiptNumber';
import { checkPaymentMethod, checkReceiptLines, checkSaleInput } from '../rules/saleInput';
import type { PosReceipt, PosReceiptLineInput, PosReturnInput, PosSaleInput } from '../types';
import { dayNumbersColumn, nextReceiptNumber, receiptNumberFree } from './receiptNumbers';
import { readReceiptItems, receiptWithItemsRead, RECEIPT_COLUMNS, toReceiptWithItems } from './receipts';
import { RECEIPT_ITEM_COLUMNS, toPosReceipt, type DbRow } from './rows';

type ReceiptRow = Record<string, SqlValue>;
type SyncRow = { entity: string; entityId: string; payload: Record<string, unknown> };

// The receipt and its lines: their statements, and their rows in the order peers meet them (made when asked).
function receiptRows(row: ReceiptRow, items: readonly PosReceiptLineInput[]): { statements: BatchStatement[]; sync: () => SyncRow[] } {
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
  return {
    statements: [
      { sql: `INSERT INTO pos_receipts (${columns.join(', ')}) VALUES ${placeholders(1, columns.length)}`, values: columns.map((column) => row[column]) },
      ...multiRowStatements(`INSERT INTO pos_receipt_items (${RECEIPT_ITEM_COLUMNS.join(', ')})`, lines),
    ],
    sync: () => [
      { entity: 'pos_receipts', entityId: String(row.id), payload: { ...row } },
      ...lines.map((line) => ({ entity: 'pos_receipt_items', entityId: String(line[0]), payload: Object.fromEntries(RECEIPT_ITEM_COLUMNS.map((column, i) => [column, line[i]])) })),
    ],
  };
}

function holdRows(scope: WriteScope, rows: readonly SyncRow[]): void {
  for (const row of rows) scope.held.upsert(row.entity, row.entityId, row.payload);
}

async function insertReceipt(scope: WriteScope, row: ReceiptRow, items: readonly PosReceiptLineInput[]): Promise<void> {
  const { statements, sync } = receiptRows(row, items);
  await executeAll(scope.tx, statements);
  holdRows(scope, sync());
}

// The receipt's link to its stock document, written after the document so peers meet the document first.
function stockOperationLink(receiptId: string, stockOperationId: string): { statement: BatchStatement; sync: SyncRow } {
  return {
    statement: { sql: 'UPDATE pos_receipts SET stock_operation_id = ? WHERE id = ?', values: [stockOperationId, receiptId] },
    sync: { entity: 'pos_receipts', entityId: receiptId, payload: { id: receiptId, stock_operation_id: stockOperationId } },
  };
}

async function linkStockOperation(scope: WriteScope, receiptId: string, stockOperationId: string): Promise<void> {
  const link = stockOperationLink(receiptId, stockOperationId);
  await executeAll(scope.tx, [link.statement]);
  holdRows(scope, [link.sync]);
}

interface SaleTargets {
  shift: string | null;
  warehouseActive: number | null;
  found: string;
}

// The products are looked up by their keys: `+business_id` keeps the planner off the business's index, through
// which it would walk every product of the business (90 ms among 100,000) to find a sale's few.
const BUSINESS_PRODUCTS_AMONG = 'FROM products WHERE +business_id = ? AND id IN (SELECT value FROM json_each(?))';

// The shift, the warehouse and which of `products` are the business's, as columns of one read.
function saleTargetColumns(input: PosSaleInput | PosReturnInput, products: readonly string[]): { sql: string; values: SqlValue[] } {
  return {
    sql: `(SELECT status FROM pos_sessions WHERE id = ? AND business_id = ?) AS shift,
          (SELECT is_active FROM warehouses WHERE id = ? AND business_id = ?) AS warehouseActive,
          (SELECT json_group_array(id) ${BUSINESS_PRODUCTS_AMONG}) AS found`,
    values: [input.sessionId, input.businessId, input.warehouseId, input.businessId, input.businessId, JSON.stringify(products)],
  };
}

// The shift must be open, the warehouse the business's and in use, each of `products` the business's.
function refuseSaleTargets(state: SaleTargets, input: PosSaleInput | PosReturnInput, products: readonly string[]): void {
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

// Read in the write's own transaction, so a second till or a stale screen cannot sell past them.
async function checkSaleTargets(tx: DbHandle, input: PosSaleInput | PosReturnInput, products: readonly string[]): Promise<void> {
  const columns = saleTargetColumns(input, products);
  const [state] = await tx.select<SaleTargets>(`SELECT ${columns.sql}`, columns.values);
  refuseSaleTargets(state, input, products);
}

const stockLines = (items: readonly PosReceiptLineInput[]) =>
  items.map((item) => ({ productId: item.productId, qty: item.qty, price: item.price, batchNumber: null, expiresAt: null }));

const SALE_CHANGED = 'The shift, the warehouse, a product or the receipt number changed while the sale was written';

// The first statement of a sale's batch: it refuses the batch when what the sale was planned against no longer
// holds (a second till took the number, the shift was closed meanwhile), so the rules hold inside the write.
function saleStillHolds(input: PosSaleInput, products: readonly string[], receiptNumber: string): TransactionStatement {
  return {
    sql: `SELECT ? WHERE NOT (
            COALESCE((SELECT status = 'open' FROM pos_sessions WHERE id = ? AND business_id = ?), 0)
            AND COALESCE((SELECT is_active FROM warehouses WHERE id = ? AND business_id = ?), 0)
            AND (SELECT COUNT(*) ${BUSINESS_PRODUCTS_AMONG}) = ?
            AND NOT EXISTS (SELECT 1 FROM pos_receipts WHERE business_id = ? AND receipt_number = ?))`,
    values: [SALE_CHANGED, input.sessionId, input.businessId, input.warehouseId, input.businessId, input.businessId, JSON.stringify(products), products.length, input.businessId, receiptNumber],
    refuseOnRow: true,
  };
}

// The whole sale as statements: the receipt and its lines, its stock issue with its lines and level deltas, the
// receipt's link to it; and its sync rows, the levels read back inside the batch (made only when queued).
function planSale(input: PosSaleInput, receiptNumber: string, now: Date): { id: string; statements: TransactionStatement[]; sync: () => PlannedSync[] } {
  const id = crypto.randomUUID();
  const receipt = receiptRows(
    {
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
      created_at: now.toISOString(),
    },
    input.items,
  );
  const stock = planStockOperation(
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
    input.items.map((item) => roundQuantity(item.qty)),
    now.toISOString(),
  );
  const link = stockOperationLink(id, stock.operation.id);
  return {
    id,
    statements: [...receipt.statements, ...stock.statements, link.statement],
    sync: () => [...receipt.sync(), { readBack: stockLevelReadBack(stock.levels) }, ...stockOperationSyncRows(stock), link.sync],
  };
}

// The first try is planned without a read; the ones after a refusal from a read of what the sale is checked against.
const SALE_ATTEMPTS = 4;

// The shift, the warehouse and the products checked, with the named refusal when one does not hold, and a number
// of the day that is free.
async function readFreeSaleNumber(input: PosSaleInput, products: readonly string[], now: Date): Promise<string> {
  const [targets, numbers] = [saleTargetColumns(input, products), dayNumbersColumn(input.businessId, 'CHK', now)];
  const [state] = await (await getDb()).select<SaleTargets & { numbers: string }>(`SELECT ${targets.sql}, ${numbers.sql} AS numbers`, [...targets.values, ...numbers.values]);
  refuseSaleTargets(state, input, products);
  return receiptNumberFree('CHK', state.numbers, now);
}

// The whole sale in one transaction batch, the receipt with its lines read back at its end: one round trip. The
// first batch takes a drawn number unread; its first statement refuses it when the shift, the warehouse, a
// product or the number does not hold, and the sale is planned again from a read that names what is wrong.
export async function createPosSale(input: PosSaleInput): Promise<PosReceipt> {
  checkSaleInput(input);
  const products = [...new Set(input.items.map((item) => item.productId))];
  for (let attempt = 1; ; attempt += 1) {
    const now = new Date();
    const receiptNumber = attempt === 1 ? makeReceiptNumber('CHK', now) : await readFreeSaleNumber(input, products, now);
    const sale = planSale(input, receiptNumber, now);
    try {
      const results = await runPlannedWrite([saleStillHolds(input, products, receiptNumber), ...sale.statements, receiptWithItemsRead(sale.id)], sale.sync);
      return toReceiptWithItems(results[results.length - 1].rows[0] as DbRow & { items: string });
    } catch (error) {
      if (!(error instanceof BatchError)) throw error;
      if (error.index > 0) throw statementError(error);
      if (attempt === SALE_ATTEMPTS) throw new Error(SALE_CHANGED, { cause: error });
    }
  }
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
