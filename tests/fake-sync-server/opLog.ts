// The server's versioned operation log, one per business.
export interface LoggedOperation {
  version: number;
  deviceId: string;
  opId: string;
  entity: string;
  entityId: string;
  operation: 'upsert' | 'delete';
  payload: Record<string, unknown>;
  clientTs: string;
}

export interface IncomingOperation {
  opId?: string;
  entity?: unknown;
  entityId?: unknown;
  operation?: unknown;
  payload?: unknown;
  clientTs?: unknown;
}

export interface PushResult {
  entity: string;
  entityId: string;
  status: 'applied' | 'failed';
  error?: string;
}

export class OperationLog {
  private entries: LoggedOperation[] = [];
  private seenOpIds = new Set<string>();

  get version(): number {
    return this.entries.length === 0 ? 0 : this.entries[this.entries.length - 1].version;
  }

  get size(): number {
    return this.entries.length;
  }

  // `reject` names operations the server refuses (a text is the error).
  append(deviceId: string, operations: IncomingOperation[], reject?: (op: IncomingOperation) => string | null): {
    results: PushResult[];
    applied: LoggedOperation[];
  } {
    const results: PushResult[] = [];
    const applied: LoggedOperation[] = [];
    for (const op of operations) {
      const entity = String(op.entity ?? '');
      const entityId = String(op.entityId ?? '');
      const invalid =
        !entity || !entityId || (op.operation !== 'upsert' && op.operation !== 'delete') ? 'invalid operation' : null;
      const error = invalid ?? reject?.(op) ?? null;
      if (error) {
        results.push({ entity, entityId, status: 'failed', error });
        continue;
      }
      // A retried push repeats opIds; each operation enters the log once.
      const opId = String(op.opId ?? `${deviceId}-${this.entries.length}`);
      if (!this.seenOpIds.has(opId)) {
        this.seenOpIds.add(opId);
        const entry: LoggedOperation = {
          version: this.version + 1,
          deviceId,
          opId,
          entity,
          entityId,
          operation: op.operation as 'upsert' | 'delete',
          payload: (op.payload ?? {}) as Record<string, unknown>,
          clientTs: String(op.clientTs ?? new Date().toISOString()),
        };
        this.entries.push(entry);
        applied.push(entry);
      }
      results.push({ entity, entityId, status: 'applied' });
    }
    return { results, applied };
  }

  // Operations after `since`, at most `limit`; currentVersion is the last one returned when more follow.
  page(since: number, limit: number): { operations: LoggedOperation[]; currentVersion: number } {
    const after = this.entries.filter((entry) => entry.version > since);
    const operations = after.slice(0, limit);
    const currentVersion = after.length > limit ? operations[operations.length - 1].version : this.version;
    return { operations, currentVersion: Math.max(currentVersion, since) };
  }

  // The ids of the rows that exist after every operation, per table.
  liveIds(): Map<string, string[]> {
    const alive = new Map<string, Map<string, boolean>>();
    for (const entry of this.entries) {
      const table = alive.get(entry.entity) ?? new Map<string, boolean>();
      table.set(entry.entityId, entry.operation === 'upsert');
      alive.set(entry.entity, table);
    }
    return new Map([...alive].map(([entity, ids]) => [entity, [...ids].filter(([, live]) => live).map(([id]) => id)]));
  }

  all(): readonly LoggedOperation[] {
    return this.entries;
  }
}
