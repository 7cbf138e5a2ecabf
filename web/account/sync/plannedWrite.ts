// A write planned whole in the page and sent as one transaction batch (one round trip): its statements, then the
// outbox rows of its sync operations, so the rows and their operations commit together and a refusal queues
// nothing.
import { BatchError } from '@/db/batchError';
import { getDb } from '@/db/handle';
import type { SqlValue, StatementResult, TransactionStatement } from '@/db/types';
import { makeOpId, nowIso } from './opId';
import { markInsertedStatement, operationRowStatements } from './outboxTable';
import { hasSyncSession, operationsCommitted, OutboxWriteError } from './queueing';
import type { SyncOperation } from './types';

// Upserts of rows only the database knows once the statements ran (levels moved by deltas), queued as read back
// inside the batch. `sql` selects from json_each(?) of [[opId, entityId, ...key], ...], one entry per row, and
// answers op_id, entity_id and payload (the row as JSON text) in the entries' order; every entry's row exists.
export interface ReadBackUpserts {
  entity: string;
  rows: { entityId: string; key: SqlValue[] }[];
  sql: string;
}

// A row the page knows whole, or rows read back; in the order peers meet them.
export type PlannedSync = { entity: string; entityId: string; payload: Record<string, unknown> } | { readBack: ReadBackUpserts };

const insertReadBack = (select: string) =>
  `INSERT INTO sync_outbox (op_id, entity, entity_id, operation, payload, client_ts) SELECT op_id, ?, entity_id, 'upsert', payload, ? FROM (${select})`;

interface ReadBackRow {
  op_id: string;
  entity_id: string;
  payload: string;
}

// The outbox statements, and per operation the operation or the position of the read that answers it.
function outboxStatements(sync: readonly PlannedSync[], clientTs: string) {
  const statements: TransactionStatement[] = [];
  const parts: (SyncOperation[] | { read: number; entity: string })[] = [];
  let known: SyncOperation[] = [];
  let count = 0;
  const endKnown = () => {
    if (known.length > 0) statements.push(...operationRowStatements(known));
    known = [];
  };
  for (const planned of sync) {
    if ('readBack' in planned) {
      endKnown();
      const { entity, rows, sql } = planned.readBack;
      const entries = JSON.stringify(rows.map((row) => [makeOpId(), row.entityId, ...row.key]));
      parts.push({ read: statements.length, entity });
      statements.push({ sql, values: [entries] }, { sql: insertReadBack(sql), values: [entity, clientTs, entries] });
      count += rows.length;
      continue;
    }
    const operation: SyncOperation = { opId: makeOpId(), entity: planned.entity, entityId: planned.entityId, operation: 'upsert', payload: planned.payload, clientTs };
    if (known.length === 0) parts.push(known);
    known.push(operation);
    count += 1;
  }
  endKnown();
  if (count > 0) statements.push(markInsertedStatement(count));
  return { statements, parts };
}

// Runs the statements and queues the operations (when signed in; `sync` is called only then) in one transaction
// batch; answers the statements' results. A failing statement or refusing check rejects with the BatchError of its
// position among `statements`; a failure of the outbox rows with an OutboxWriteError.
export async function runPlannedWrite(statements: readonly TransactionStatement[], sync: () => readonly PlannedSync[]): Promise<StatementResult[]> {
  const db = await getDb();
  const clientTs = nowIso();
  const outbox = hasSyncSession() ? outboxStatements(sync(), clientTs) : { statements: [], parts: [] };
  let results: StatementResult[];
  try {
    results = await db.transactionBatch([...statements, ...outbox.statements]);
  } catch (error) {
    if (error instanceof BatchError && error.index >= statements.length) throw new OutboxWriteError(new Error(error.sqliteMessage));
    throw error;
  }
  const queued = outbox.parts.flatMap((part) =>
    Array.isArray(part)
      ? part
      : (results[statements.length + part.read].rows as unknown as ReadBackRow[]).map(
          (row): SyncOperation => ({ opId: row.op_id, entity: part.entity, entityId: row.entity_id, operation: 'upsert', payload: JSON.parse(row.payload) as Record<string, unknown>, clientTs }),
        ),
  );
  operationsCommitted(queued);
  return results.slice(0, statements.length);
}
