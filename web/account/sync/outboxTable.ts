// The outbox in the database: operations oldest first, and the marks of rows written here that the server has
// not confirmed. Written in the transaction of the rows they carry; read and emptied by the push.
import { executeAll } from '@/db/batchedWrites';
import { multiRowStatements } from '@/db/sqlChunks';
import type { BatchStatement, DbHandle } from '@/db/types';
import type { SyncOperation } from './types';
import { withoutLocalColumns } from './localColumns';

export interface StoredOperation extends SyncOperation {
  seq: number;
}

interface OutboxRow {
  seq: number;
  op_id: string;
  entity: string;
  entity_id: string;
  operation: SyncOperation['operation'];
  payload: string;
  client_ts: string;
}

const INSERT_OPERATIONS = 'INSERT INTO sync_outbox (op_id, entity, entity_id, operation, payload, client_ts)';

// The operations just inserted are the newest `count` (one writer at a time, seq only grows); the mark takes
// the latest seq of each row.
const MARK_INSERTED = `INSERT INTO sync_unconfirmed (entity, entity_id, seq)
  SELECT entity, entity_id, seq FROM sync_outbox WHERE seq > (SELECT MAX(seq) FROM sync_outbox) - ? ORDER BY seq
  ON CONFLICT (entity, entity_id) DO UPDATE SET seq = excluded.seq`;

// The outbox rows alone; the newest `count` operations are marked by markInsertedStatement after them.
export function operationRowStatements(operations: readonly SyncOperation[]): BatchStatement[] {
  const rows = operations.map((op) => [op.opId, op.entity, op.entityId, op.operation, JSON.stringify(withoutLocalColumns(op.payload)), op.clientTs]);
  return multiRowStatements(INSERT_OPERATIONS, rows);
}

export const markInsertedStatement = (count: number): BatchStatement => ({ sql: MARK_INSERTED, values: [count] });

export function insertOperationStatements(operations: readonly SyncOperation[]): BatchStatement[] {
  if (operations.length === 0) return [];
  return [...operationRowStatements(operations), markInsertedStatement(operations.length)];
}

// Inside the caller's transaction.
export async function insertOperations(tx: DbHandle, operations: readonly SyncOperation[]): Promise<void> {
  await executeAll(tx, insertOperationStatements(operations));
}

function toStoredOperation(row: OutboxRow): StoredOperation {
  return {
    seq: row.seq,
    opId: row.op_id,
    entity: row.entity,
    entityId: row.entity_id,
    operation: row.operation,
    payload: JSON.parse(row.payload) as Record<string, unknown>,
    clientTs: row.client_ts,
  };
}

export async function readOldestOperations(db: DbHandle, limit: number): Promise<StoredOperation[]> {
  const rows = await db.select<OutboxRow>(
    'SELECT seq, op_id, entity, entity_id, operation, payload, client_ts FROM sync_outbox ORDER BY seq LIMIT ?',
    [limit],
  );
  return rows.map(toStoredOperation);
}

// The queued operations of these rows, oldest first.
export async function operationsOfRows(db: DbHandle, rows: readonly Pick<SyncOperation, 'entity' | 'entityId'>[]): Promise<StoredOperation[]> {
  if (rows.length === 0) return [];
  const keys = JSON.stringify(rows.map((row) => [row.entity, row.entityId]));
  const found = await db.select<OutboxRow>(
    `SELECT seq, op_id, entity, entity_id, operation, payload, client_ts FROM sync_outbox
     WHERE (entity, entity_id) IN (SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?)) ORDER BY seq`,
    [keys],
  );
  return found.map(toStoredOperation);
}

export async function countOperations(db: DbHandle): Promise<number> {
  const [row] = await db.select<{ n: number }>('SELECT COUNT(*) AS n FROM sync_outbox');
  return row?.n ?? 0;
}

// The server acknowledged the batch: its operations leave the outbox, and the rows whose latest operation the
// server applied are confirmed. Refused ones stay marked.
export async function removeAcknowledged(db: DbHandle, sent: readonly StoredOperation[], refused: ReadonlySet<string>): Promise<void> {
  const seqs = JSON.stringify(sent.map((op) => op.seq));
  const applied = JSON.stringify(sent.filter((op) => !refused.has(op.opId)).map((op) => op.seq));
  await db.transaction((tx) =>
    executeAll(tx, [
      { sql: 'DELETE FROM sync_outbox WHERE seq IN (SELECT value FROM json_each(?))', values: [seqs] },
      { sql: 'DELETE FROM sync_unconfirmed WHERE seq IN (SELECT value FROM json_each(?))', values: [applied] },
    ]),
  );
}

export async function emptyOutbox(db: DbHandle): Promise<void> {
  await db.transaction((tx) => executeAll(tx, [{ sql: 'DELETE FROM sync_outbox' }, { sql: 'DELETE FROM sync_unconfirmed' }]));
}

// Sync ids of one table's rows written here and not confirmed by the server.
export async function unconfirmedIds(db: DbHandle, entity: string): Promise<Set<string>> {
  const rows = await db.select<{ entity_id: string }>('SELECT entity_id FROM sync_unconfirmed WHERE entity = ?', [entity]);
  return new Set(rows.map((row) => row.entity_id));
}
