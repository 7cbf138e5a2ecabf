import { useSyncStore, type NewSyncOperation } from './syncState';

// Operations queued by the repositories in one burst (a loop, or a chain of awaited statements) are
// appended to the outbox in one store update at the end of the current job.
let queued: NewSyncOperation[] = [];
let flushScheduled = false;

// True for the first operation of a burst: the caller schedules the flush.
export function addQueuedOperation(operation: NewSyncOperation): boolean {
  queued.push(operation);
  if (flushScheduled) return false;
  flushScheduled = true;
  return true;
}

export function flushQueuedOperations(): void {
  flushScheduled = false;
  if (queued.length === 0) return;
  const operations = queued;
  queued = [];
  useSyncStore.getState().enqueuePush(operations);
}

// Drops what was queued but not yet in the outbox (business switch).
export function discardQueuedOperations(): void {
  queued = [];
}
