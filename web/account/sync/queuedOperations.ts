// Operations queued outside a write scope (enqueueUpsert/enqueueDelete after a caller's own statement) in one
// burst (a loop, or a chain of awaited statements) are written to the outbox in one transaction at the end of
// the current job.
import { makeOpId } from './opId';
import { schedulePush, writeToOutbox } from './queueing';
import type { NewSyncOperation } from './syncState';
import type { SyncOperation } from './types';

let queued: SyncOperation[] = [];
let flushScheduled = false;
let writing: Promise<void> = Promise.resolve();

export function withOpId(operation: NewSyncOperation): SyncOperation {
  return operation.opId ? (operation as SyncOperation) : { ...operation, opId: makeOpId() };
}

async function write(operations: SyncOperation[]): Promise<void> {
  try {
    await writeToOutbox(operations);
    schedulePush();
  } catch (error) {
    console.error('[sync] queueing failed:', error);
  }
}

export function addQueuedOperation(operation: NewSyncOperation): void {
  queued.push(withOpId(operation));
  if (flushScheduled) return;
  flushScheduled = true;
  queueMicrotask(() => void flushQueuedOperations());
}

// Writes what is queued now; resolves once every burst handed over so far is in the outbox (or failed).
export function flushQueuedOperations(): Promise<void> {
  flushScheduled = false;
  if (queued.length > 0) {
    const operations = queued;
    queued = [];
    writing = writing.then(() => write(operations));
  }
  return writing;
}

// Drops what was queued but not yet in the outbox (business switch).
export function discardQueuedOperations(): void {
  queued = [];
}
