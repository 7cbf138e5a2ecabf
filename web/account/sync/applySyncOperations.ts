import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/stores/useModulesStore';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { nowIso } from './opId';
import { flushQueuedOperations } from './outbox';
import { useSyncStore } from './syncStore';
import {
  assertApplicableEntity,
  buildSyncStatement,
  buildSyncUpdate,
  syncColumns,
  type SyncColumn,
} from './syncStatement';
import { tableShape, type TableShape } from './tableShape';
import type { SyncOperation } from './types';

// Peers send these without some of their NOT NULL columns.
function withFilledFields(op: SyncOperation, payload: Record<string, unknown>, businessId: string | undefined) {
  if (op.operation !== 'upsert') return payload;
  if (op.entity !== 'inventory_sessions' && op.entity !== 'client_prices') return payload;
  const now = nowIso();
  const filled = { ...payload };
  if (op.entity === 'inventory_sessions') filled.id ??= op.entityId;
  filled.business_id ??= payload.businessId ?? businessId;
  filled.created_at ??= payload.createdAt ?? now;
  filled.updated_at ??= payload.updatedAt ?? now;
  return filled;
}

function knownColumns(op: SyncOperation, columns: SyncColumn[], shape: TableShape): SyncColumn[] {
  const unknown = columns.filter(([column]) => !shape.columns.has(column)).map(([column]) => column);
  if (unknown.length === 0) return columns;
  console.warn(`[SyncApplicator] Dropping columns unknown to ${op.entity}/${op.entityId}:`, unknown.join(', '));
  return columns.filter(([column]) => shape.columns.has(column));
}

// An update of an existing row carries only what changed; it must not need the columns an insert needs.
async function applyOne(tx: DbHandle, op: SyncOperation, columns: SyncColumn[], shape: TableShape): Promise<void> {
  if (op.operation === 'upsert') {
    const carried = new Set(columns.map(([column]) => column));
    const insertable = shape.required.every((column) => carried.has(column));
    const update = insertable ? null : buildSyncUpdate(op, columns);
    if (update && (await tx.execute(update.sql, update.values)).rowsAffected > 0) return;
  }
  const statement = buildSyncStatement(op, columns);
  if (statement) await tx.execute(statement.sql, statement.values);
}

type SideEffect = () => void;

function moduleListOf(value: unknown): ModuleId[] | undefined {
  let list: unknown = value;
  if (typeof value === 'string') {
    try {
      list = JSON.parse(value);
    } catch {
      return undefined;
    }
  }
  if (!Array.isArray(list)) return [];
  return list.filter((id): id is ModuleId => typeof id === 'string');
}

function sideEffectOf(op: SyncOperation, payload: Record<string, unknown>): SideEffect | undefined {
  if (op.operation !== 'upsert') return undefined;
  if (op.entity === 'business_settings') {
    // A settings change without a module list (packaging only) leaves the enabled modules alone.
    if (!('modules' in payload)) return undefined;
    const modules = moduleListOf(payload.modules);
    return modules && (() => useModulesStore.getState().setFromDb(op.entityId, modules));
  }
  if (op.entity === 'businesses') {
    return () => {
      const { business, setBusiness } = useBusinessStore.getState();
      if (!business || business.id !== op.entityId) return;
      const text = (key: string) => (payload[key] === undefined || payload[key] === null ? undefined : String(payload[key]));
      setBusiness({
        ...business,
        name: text('name') ?? business.name,
        currency: text('currency') ?? business.currency,
        timezone: text('timezone') ?? business.timezone,
        type: text('type') ?? business.type,
        address: 'address' in payload ? (text('address') ?? null) : business.address,
        updatedAt: text('updatedAt') ?? text('updated_at') ?? business.updatedAt,
      });
    };
  }
  return undefined;
}

function warnFailed(op: SyncOperation, error: unknown): void {
  console.warn(`[SyncApplicator] Failed to apply ${op.operation} on ${op.entity}/${op.entityId}:`, error);
}

const rowKeyOf = (op: Pick<SyncOperation, 'entity' | 'entityId'>) => `${op.entity}\u0000${op.entityId}`;

// A row with local changes still waiting in the outbox gets them again after the received operations:
// they reach the server after those, so the row ends as the server will hold it. Skipping the received
// operation instead would lose a peer's change to the row's other columns for good (the version moves past it).
function withPendingReplayed(received: readonly SyncOperation[]): readonly SyncOperation[] {
  flushQueuedOperations();
  const pending = useSyncStore.getState()._pendingOps;
  if (pending.length === 0) return received;
  const touched = new Set(received.map(rowKeyOf));
  const replayed = pending.filter((op) => touched.has(rowKeyOf(op)));
  return replayed.length === 0 ? received : [...received, ...replayed];
}

async function applyList(received: readonly SyncOperation[]): Promise<void> {
  const operations = withPendingReplayed(received);
  const db = await getDb();
  const businessId = useBusinessStore.getState().business?.id;
  const shapes = new Map<string, TableShape>();
  for (const entity of new Set(operations.map((op) => op.entity))) {
    try {
      assertApplicableEntity(entity);
      shapes.set(entity, await tableShape(db, entity));
    } catch (error) {
      console.warn(`[SyncApplicator] Refused entity ${entity}:`, error);
    }
  }

  const effects: SideEffect[] = [];
  await db.transaction(async (tx) => {
    for (const op of operations) {
      try {
        const shape = shapes.get(op.entity);
        if (!shape) throw new Error(`Refused sync entity "${op.entity}"`);
        const payload = withFilledFields(op, { ...(op.payload ?? {}) }, businessId);
        const columns = op.operation === 'upsert' ? knownColumns(op, syncColumns(payload), shape) : [];
        await applyOne(tx, op, columns, shape);
        const effect = sideEffectOf(op, payload);
        if (effect) effects.push(effect);
      } catch (error) {
        warnFailed(op, error);
      }
    }
  });
  for (const effect of effects) {
    try {
      effect();
    } catch (error) {
      console.warn('[SyncApplicator] Store update failed:', error);
    }
  }
}

// Every call joins one queue, so two lists (a pull page and an announcement) never interleave.
let queueTail: Promise<void> = Promise.resolve();

// Applies the operations in order, one transaction per list; a failing operation is logged and skipped.
// Never rejects.
export function applySyncOperations(operations: readonly SyncOperation[] | null | undefined): Promise<void> {
  if (!operations || operations.length === 0) return Promise.resolve();
  const run = queueTail.then(() => applyList(operations)).catch((error: unknown) => {
    console.warn('[SyncApplicator] Applying operations failed:', error);
  });
  queueTail = run;
  return run;
}
