// Writes that span several statements run in one transaction and queue their sync operations only once the
// outermost transaction committed; a rollback queues nothing.
import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { enqueueDelete, enqueueUpsert } from './outbox';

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

  // Hands every held operation to the outbox, in the order they were held.
  queue(): void {
    const held = this.held;
    this.held = [];
    for (const op of held) {
      if (op.operation === 'upsert') enqueueUpsert(op.entity, op.entityId, op.payload);
      else enqueueDelete(op.entity, op.entityId);
    }
  }
}

// A caller's open transaction and the operations it queues after its commit.
export interface WriteScope {
  tx: DbHandle;
  held: HeldSyncOperations;
}

// Runs fn as one transaction. Inside a caller's scope it is a savepoint whose operations join the caller's
// only when it succeeds; otherwise it is a transaction of its own, queued right after its commit.
export async function runInWriteScope<T>(scope: WriteScope | undefined, fn: (scope: WriteScope) => Promise<T>): Promise<T> {
  const held = new HeldSyncOperations();
  if (scope) {
    const result = await scope.tx.transaction((tx) => fn({ tx, held }));
    scope.held.adopt(held);
    return result;
  }
  const db = await getDb();
  const result = await db.transaction((tx) => fn({ tx, held }));
  held.queue();
  return result;
}
