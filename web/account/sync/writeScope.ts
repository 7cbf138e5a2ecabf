// Writes that span several statements run in one transaction, and their sync operations are written to the
// outbox as its last statements: the rows and their operations commit together, a rollback queues nothing.
import { getDb } from '@/db/handle';
import type { DbHandle, TransactionOptions } from '@/db/types';
import { makeOpId, nowIso } from './opId';
import { hasSyncSession, operationsCommitted, queueInTransaction } from './queueing';
import type { SyncOperation } from './types';

type HeldOperation =
  | { operation: 'upsert'; entity: string; entityId: string; payload: Record<string, unknown> }
  | { operation: 'delete'; entity: string; entityId: string };

export class HeldSyncOperations {
  private held: HeldOperation[] = [];

  upsert(entity: string, entityId: string | number, payload: Record<string, unknown>): void {
    this.held.push({ operation: 'upsert', entity, entityId: String(entityId), payload });
  }

  delete(entity: string, entityId: string | number): void {
    this.held.push({ operation: 'delete', entity, entityId: String(entityId) });
  }

  // Takes over another hold's operations, after its own (a nested write that completed).
  adopt(other: HeldSyncOperations): void {
    this.held.push(...other.held);
    other.held = [];
  }

  get size(): number {
    return this.held.length;
  }

  // Every held operation as it goes to the outbox, in the order they were held, all at one time.
  take(): SyncOperation[] {
    const held = this.held;
    this.held = [];
    const clientTs = nowIso();
    return held.map((op) => ({
      opId: makeOpId(),
      entity: op.entity,
      entityId: op.entityId,
      operation: op.operation,
      payload: op.operation === 'upsert' ? op.payload : { id: op.entityId },
      clientTs,
    }));
  }
}

// A caller's open transaction and the operations it queues with its commit.
export interface WriteScope {
  tx: DbHandle;
  held: HeldSyncOperations;
}

// Runs fn as one transaction. Inside a caller's scope it is a savepoint whose operations join the caller's
// only when it succeeds; otherwise it is a transaction of its own whose operations enter the outbox in it.
export async function runInWriteScope<T>(
  scope: WriteScope | undefined,
  fn: (scope: WriteScope) => Promise<T>,
  options?: TransactionOptions,
): Promise<T> {
  const held = new HeldSyncOperations();
  if (scope) {
    const result = await scope.tx.transaction((tx) => fn({ tx, held }));
    scope.held.adopt(held);
    return result;
  }
  const db = await getDb();
  let queued: SyncOperation[] = [];
  const result = await db.transaction(async (tx) => {
    const value = await fn({ tx, held });
    queued = hasSyncSession() ? held.take() : [];
    await queueInTransaction(tx, queued);
    return value;
  }, options);
  operationsCommitted(queued);
  return result;
}
