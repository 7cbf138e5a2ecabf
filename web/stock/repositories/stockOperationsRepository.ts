// The one writer of stock documents and of the stock deltas they cause, and the reads of documents.
import { nowIso, runInWriteScope, type HeldSyncOperations, type WriteScope } from '@/account/sync';
import { textSearch } from '@/db/likePatterns';
import { lineTotalMinorSql, roundQuantity } from '@/app/money';
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import { generateDocumentNumber } from '../rules/documentNumber';
import { checkStockOperationInput } from '../rules/stockInputErrors';
import { holdStockLevelUpserts, readStockLevels, stockLevelChanges, type LevelDelta, type LevelKey } from './stockLevels';
import { executeAll } from '@/db/batchedWrites';
import { multiRowStatements, placeholders } from '@/db/sqlChunks';
import type { BatchStatement } from '@/db/types';
import { InputError } from '@/db/inputError';
import type {
  ProductOperationItem,
  StockOperation,
  StockOperationDetails,
  StockOperationFilters,
  StockOperationInput,
  StockOperationItem,
  StockOperationItemDetails,
  StockOperationSummary,
  StockOperationType,
  WarehouseOperation,
} from '../types';

// The tables a posted or deleted document changes.
export const STOCK_DOCUMENT_TABLES = ['stock_operations', 'stock_operation_items', 'stock_levels'] as const;

const OPERATION_COLUMNS =
  'o.id, o.business_id AS businessId, o.type, o.warehouse_id AS warehouseId, o.target_warehouse_id AS targetWarehouseId, o.document_number AS documentNumber, o.counterparty_id AS counterpartyId, o.operated_at AS operatedAt, o.note, o.created_by AS createdBy, o.created_at AS createdAt, o.updated_at AS updatedAt';

const ITEM_COLUMNS =
  'i.id, i.operation_id AS operationId, i.product_id AS productId, i.qty, i.package_qty AS packageQty, i.unit_qty AS unitQty, i.price, i.batch_number AS batchNumber, i.expires_at AS expiresAt';

// The stock effect of one line: posting adds `sign` × qty to the source and the opposite to a transfer's target.
function lineDeltas(type: StockOperationType, warehouseId: string, targetWarehouseId: string | null, productId: string, qty: number, sign: 1 | -1): LevelDelta[] {
  if (type === 'transfer') {
    if (!targetWarehouseId) return [];
    return [
      { productId, warehouseId, delta: -sign * qty },
      { productId, warehouseId: targetWarehouseId, delta: sign * qty },
    ];
  }
  return [{ productId, warehouseId, delta: (type === 'out' ? -sign : sign) * qty }];
}

function touchedLevels(operation: Pick<StockOperation, 'type' | 'warehouseId' | 'targetWarehouseId'>, productIds: readonly string[]): LevelKey[] {
  const keys: LevelKey[] = [];
  for (const productId of productIds) {
    keys.push({ productId, warehouseId: operation.warehouseId });
    if (operation.type === 'transfer' && operation.targetWarehouseId) keys.push({ productId, warehouseId: operation.targetWarehouseId });
  }
  return keys;
}

// Target quantities become deltas against the levels as stored inside the transaction; a product named on
// several lines moves from one target to the next.
async function deltasFromTargets(tx: DbHandle, warehouseId: string, items: StockOperationInput['items']): Promise<number[]> {
  const levels = new Map(
    (await readStockLevels(tx, items.map(({ productId }) => ({ productId, warehouseId })))).map((row) => [row.productId, row.qty]),
  );
  return items.map(({ productId, qty: target }) => {
    const delta = roundQuantity(target - (levels.get(productId) ?? 0));
    levels.set(productId, target);
    return delta;
  });
}

// The document's warehouses must be the business's and in use: read in the write's own transaction, so a
// stale screen cannot post into or out of a warehouse archived meanwhile.
async function checkDocumentWarehouses(tx: DbHandle, input: StockOperationInput): Promise<void> {
  const wanted = [{ field: 'warehouseId', id: input.warehouseId }];
  if (input.type === 'transfer' && input.targetWarehouseId) wanted.push({ field: 'targetWarehouseId', id: input.targetWarehouseId });
  const found = await tx.select<{ id: string; name: string; isActive: number }>(
    `SELECT id, name, is_active AS isActive FROM warehouses WHERE business_id = ? AND id IN ${placeholders(1, wanted.length)}`,
    [input.businessId, ...wanted.map(({ id }) => id)],
  );
  for (const { field, id } of wanted) {
    const warehouse = found.find((row) => row.id === id);
    if (!warehouse) throw new InputError({ field, message: 'The warehouse is not found' });
    if (!warehouse.isActive) throw new InputError({ field, message: `The warehouse "${warehouse.name}" is archived` });
  }
}

// A document built from its input with each line's delta known: its rows, the statements that post it (the
// document, its lines and the level deltas) and the levels they move. Reads nothing, so a caller can send it
// inside a batch of its own; the document's warehouses are the caller's to check.
export interface StockOperationPlan {
  operation: StockOperation;
  items: StockOperationItem[];
  statements: BatchStatement[];
  levels: LevelKey[];
}

export function planStockOperation(input: StockOperationInput, quantities: readonly number[], now: string = nowIso()): StockOperationPlan {
  const operation: StockOperation = {
    id: crypto.randomUUID(),
    businessId: input.businessId,
    type: input.type,
    warehouseId: input.warehouseId,
    targetWarehouseId: input.targetWarehouseId ?? null,
    documentNumber: input.documentNumber ?? generateDocumentNumber(input.type, new Date(now)),
    counterpartyId: input.counterpartyId ?? null,
    operatedAt: input.operatedAt ?? now,
    note: input.note ?? null,
    createdBy: input.createdBy ?? 'owner',
    createdAt: now,
    updatedAt: now,
  };
  const items: StockOperationItem[] = input.items.map((item, index) => ({
    id: crypto.randomUUID(),
    operationId: operation.id,
    productId: item.productId,
    qty: quantities[index],
    packageQty: item.packageQty ?? null,
    unitQty: item.unitQty ?? null,
    price: item.price ?? 0,
    batchNumber: item.batchNumber ?? null,
    expiresAt: item.expiresAt ?? null,
  }));
  const statements: BatchStatement[] = [
    {
      sql: 'INSERT INTO stock_operations (id, business_id, type, warehouse_id, target_warehouse_id, document_number, counterparty_id, operated_at, note, created_by, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
      values: [operation.id, operation.businessId, operation.type, operation.warehouseId, operation.targetWarehouseId, operation.documentNumber, operation.counterpartyId, operation.operatedAt, operation.note, operation.createdBy, operation.createdAt, operation.updatedAt],
    },
    ...multiRowStatements(
      'INSERT INTO stock_operation_items (id, operation_id, product_id, qty, package_qty, unit_qty, price, batch_number, expires_at)',
      items.map((i): SqlValue[] => [i.id, i.operationId, i.productId, i.qty, i.packageQty, i.unitQty, i.price, i.batchNumber, i.expiresAt]),
    ),
    ...stockLevelChanges(
      items.flatMap((item) => lineDeltas(operation.type, operation.warehouseId, operation.targetWarehouseId, item.productId, item.qty, 1)),
      now,
    ),
  ];
  return { operation, items, statements, levels: touchedLevels(operation, items.map((item) => item.productId)) };
}

// The document's rows as peers meet them (after its levels): the document before its lines.
export function stockOperationSyncRows({ operation, items }: Pick<StockOperationPlan, 'operation' | 'items'>) {
  return [
    { entity: 'stock_operations', entityId: operation.id, payload: { ...operation } as Record<string, unknown> },
    ...items.map((item) => ({ entity: 'stock_operation_items', entityId: item.id, payload: { ...item } as Record<string, unknown> })),
  ];
}

async function postStockOperation(tx: DbHandle, held: HeldSyncOperations, input: StockOperationInput): Promise<string> {
  await checkDocumentWarehouses(tx, input);
  const quantities = input.quantities === 'target' ? await deltasFromTargets(tx, input.warehouseId, input.items) : input.items.map((item) => roundQuantity(item.qty));
  const plan = planStockOperation(input, quantities);
  await executeAll(tx, plan.statements);
  await holdStockLevelUpserts(tx, held, plan.levels);
  for (const row of stockOperationSyncRows(plan)) held.upsert(row.entity, row.entityId, row.payload);
  return plan.operation.id;
}

// Posts a document with its lines and stock deltas as one transaction (a savepoint inside a caller's scope);
// returns its id. Its sync operations are queued after the outermost commit, none on a rollback.
export async function createStockOperation(input: StockOperationInput, scope?: WriteScope): Promise<string> {
  checkStockOperationInput(input);
  return runInWriteScope(scope, ({ tx, held }) => postStockOperation(tx, held, input));
}

// A till receipt's document stays while the receipt does: a return is the way back.
async function refuseTillDocument(tx: DbHandle, operationId: string): Promise<void> {
  const [receipt] = await tx.select<{ receiptNumber: string }>(
    'SELECT receipt_number AS receiptNumber FROM pos_receipts WHERE stock_operation_id = ? LIMIT 1',
    [operationId],
  );
  if (receipt) {
    throw new InputError({ field: 'operationId', message: `The document belongs to till receipt ${receipt.receiptNumber}: make a return instead` });
  }
}

// Reverses every line's stock effect and deletes the document, as one transaction. An unknown id changes nothing;
// the document of a till receipt is refused.
export async function deleteStockOperation(operationId: string, scope?: WriteScope): Promise<void> {
  await runInWriteScope(scope, async ({ tx, held }) => {
    await refuseTillDocument(tx, operationId);
    const lines = await tx.select<{ id: string; productId: string; qty: number }>(
      'SELECT id, product_id AS productId, qty FROM stock_operation_items WHERE operation_id = ?',
      [operationId],
    );
    const [operation] = await tx.select<Pick<StockOperation, 'type' | 'warehouseId' | 'targetWarehouseId'>>(
      'SELECT type, warehouse_id AS warehouseId, target_warehouse_id AS targetWarehouseId FROM stock_operations WHERE id = ?',
      [operationId],
    );
    if (!operation) return;
    await executeAll(tx, [
      ...stockLevelChanges(
        lines.flatMap((line) => lineDeltas(operation.type, operation.warehouseId, operation.targetWarehouseId, line.productId, line.qty, -1)),
        nowIso(),
      ),
      { sql: 'DELETE FROM stock_operation_items WHERE operation_id = ?', values: [operationId] },
      { sql: 'DELETE FROM stock_operations WHERE id = ?', values: [operationId] },
    ]);
    for (const line of lines) held.delete('stock_operation_items', line.id);
    await holdStockLevelUpserts(tx, held, touchedLevels(operation, lines.map((line) => line.productId)));
    held.delete('stock_operations', operationId);
  });
}

export async function listStockOperations(businessId: string, filters: StockOperationFilters = {}): Promise<StockOperationSummary[]> {
  const conditions = ['o.business_id = ?'];
  const values: SqlValue[] = [businessId];
  if (filters.type) {
    conditions.push('o.type = ?');
    values.push(filters.type);
  }
  if (filters.warehouseId) {
    conditions.push('(o.warehouse_id = ? OR o.target_warehouse_id = ?)');
    values.push(filters.warehouseId, filters.warehouseId);
  }
  if (filters.counterpartyId) {
    conditions.push('o.counterparty_id = ?');
    values.push(filters.counterpartyId);
  }
  if (filters.search) {
    const match = textSearch(['o.document_number', 'o.note'], filters.search);
    conditions.push(match.sql);
    values.push(...match.values);
  }
  if (filters.dateFrom) {
    conditions.push('COALESCE(o.operated_at, o.created_at) >= ?');
    values.push(filters.dateFrom);
  }
  if (filters.dateTo) {
    conditions.push('COALESCE(o.operated_at, o.created_at) < ?');
    values.push(filters.dateTo);
  }
  values.push(filters.limit ?? 50, filters.offset ?? 0);
  const db = await getDb();
  const rows = await db.select<Omit<StockOperationSummary, 'items'>>(
    `SELECT ${OPERATION_COLUMNS}, w.name AS warehouseName, c.name AS counterpartyName, COUNT(i.id) AS itemsCount, COALESCE(SUM(${lineTotalMinorSql('i.price', 'i.qty')}), 0) / 100.0 AS totalAmount FROM stock_operations o LEFT JOIN warehouses w ON w.id = o.warehouse_id LEFT JOIN counterparties c ON c.id = o.counterparty_id LEFT JOIN stock_operation_items i ON i.operation_id = o.id WHERE ${conditions.join(' AND ')} GROUP BY o.id ORDER BY COALESCE(o.operated_at, o.created_at) DESC LIMIT ? OFFSET ?`,
    values,
  );
  return rows.map((row) => ({ ...row, items: [] }));
}

export async function getStockOperation(operationId: string): Promise<StockOperationDetails | null> {
  const db = await getDb();
  const [row] = await db.select<StockOperationDetails>(
    `SELECT ${OPERATION_COLUMNS}, w.name AS warehouseName, tw.name AS targetWarehouseName, c.name AS counterpartyName FROM stock_operations o LEFT JOIN warehouses w ON w.id = o.warehouse_id LEFT JOIN warehouses tw ON tw.id = o.target_warehouse_id LEFT JOIN counterparties c ON c.id = o.counterparty_id WHERE o.id = ?`,
    [operationId],
  );
  return row ?? null;
}

// Every line of a document in storage order, also of archived or deleted products, so the view adds up to
// the list's total; a deleted product has an empty name and unit.
export async function listOperationItems(operationId: string): Promise<StockOperationItemDetails[]> {
  const db = await getDb();
  return db.select<StockOperationItemDetails>(
    `SELECT ${ITEM_COLUMNS}, COALESCE(p.name, '') AS productName, COALESCE(p.sku, '') AS sku, p.package_name AS packageName, p.package_short_name AS packageShortName, p.package_size AS packageSize, COALESCE(u.short_name, '') AS unitShortName FROM stock_operation_items i LEFT JOIN products p ON p.id = i.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE i.operation_id = ? ORDER BY i.rowid`,
    [operationId],
  );
}

export async function listProductOperationItems(businessId: string, productId: string, limit = 50): Promise<ProductOperationItem[]> {
  const db = await getDb();
  return db.select<ProductOperationItem>(
    `SELECT ${ITEM_COLUMNS}, o.type AS operationType, o.document_number AS documentNumber, o.note, o.created_at AS createdAt, w.name AS warehouseName, tw.name AS targetWarehouseName FROM stock_operation_items i JOIN stock_operations o ON o.id = i.operation_id JOIN warehouses w ON w.id = o.warehouse_id LEFT JOIN warehouses tw ON tw.id = o.target_warehouse_id WHERE o.business_id = ? AND i.product_id = ? ORDER BY o.created_at DESC LIMIT ?`,
    [businessId, productId, limit],
  );
}

export async function listWarehouseOperations(businessId: string, warehouseId: string, limit = 20): Promise<WarehouseOperation[]> {
  const db = await getDb();
  const rows = await db.select<Omit<WarehouseOperation, 'items'>>(
    `SELECT o.id, o.business_id AS businessId, o.type, o.warehouse_id AS warehouseId, o.target_warehouse_id AS targetWarehouseId, o.document_number AS documentNumber, o.note, o.created_by AS createdBy, o.created_at AS createdAt, o.updated_at AS updatedAt, w.name AS warehouseName, tw.name AS targetWarehouseName, (SELECT COUNT(*) FROM stock_operation_items i WHERE i.operation_id = o.id) AS itemsCount FROM stock_operations o LEFT JOIN warehouses w ON w.id = o.warehouse_id LEFT JOIN warehouses tw ON tw.id = o.target_warehouse_id WHERE o.business_id = ? AND (o.warehouse_id = ? OR o.target_warehouse_id = ?) ORDER BY o.created_at DESC LIMIT ?`,
    [businessId, warehouseId, warehouseId, limit],
  );
  return rows.map((row) => ({ ...row, items: [] }));
}
