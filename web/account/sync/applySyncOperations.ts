import { batchEachAsAdded } from '@/db/batchedWrites';
import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { fillDerivedColumns } from './derivedColumns';
import { nowIso } from './opId';
import { flushQueuedOperations } from './queuedOperations';
import { operationsOfRows } from './outboxTable';
import { syncRowKey } from './pendingRows';
import {
  assertApplicableEntity,
  buildSyncInsert,
  buildSyncInsertIfAbsent,
  buildSyncStatement,
  buildSyncUpdate,
  syncColumns,
  type SyncColumn,
  type SyncStatement,
} from './syncStatement';
import { tableShape, type TableShape } from './tableShape';
import type { SyncOperation } from './types';

// Peers send these without some of their NOT NULL columns; returns the columns to add (for a new row only),
// null for the operations that never lack any.
function missingFields(op: SyncOperation, payload: Record<string, unknown>, businessId: string | undefined) {
  if (op.operation !== 'upsert') return null;
  if (op.entity !== 'inventory_sessions' && op.entity !== 'client_prices') return null;
  const added: Record<string, unknown> = {};
  const now = nowIso();
  const absent = (column: string, key: string) => payload[column] == null && payload[key] == null;
  if (op.entity === 'inventory_sessions' && payload.id == null) added.id = op.entityId;
  if (absent('business_id', 'businessId')) added.business_id = businessId;
  if (absent('created_at', 'createdAt')) added.created_at = now;
  if (absent('updated_at', 'updatedAt')) added.updated_at = now;
  return added;
}

function knownColumns(op: SyncOperation, columns: SyncColumn[], shape: TableShape): SyncColumn[] {
  if (columns.every(([column]) => shape.columns.has(column))) return columns;
  const unknown = columns.filter(([column]) => !shape.columns.has(column)).map(([column]) => column);
  console.warn(`[SyncApplicator] Dropping columns unknown to ${op.entity}/${op.entityId}:`, unknown.join(', '));
  return columns.filter(([column]) => shape.columns.has(column));
}

// An update of an existing row carries only what changed; it must not need the columns an insert needs.
// `columns` may hold fields filled in for peers that leave them out: those are for a new row only. The insert
// after an update adds the row only when the update found none, so both go in one batch.
function statementsOf(op: SyncOperation, columns: SyncColumn[], carried: SyncColumn[], shape: TableShape): SyncStatement[] {
  if (op.operation === 'upsert') {
    const insertable = shape.required.every((required) => columns.some(([column]) => column === required));
    const filled = columns.length > carried.length;
    const update = insertable && !filled ? null : buildSyncUpdate(op, carried);
    if (filled) {
      const insert = update ? buildSyncInsertIfAbsent(op, columns, true) : buildSyncInsert(op, columns);
      return [update, insert].filter((statement) => statement !== null);
    }
    if (update) return [update, buildSyncInsertIfAbsent(op, columns, false)].filter((statement) => statement !== null);
  }
  const statement = buildSyncStatement(op, columns);
  return statement ? [statement] : [];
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

// A row with local changes still waiting in the outbox gets them again after the received operations:
// they reach the server after those, so the row ends as the server will hold it. Skipping the received
// operation instead would lose a peer's change to the row's other columns for good (the version moves past it).
async function withPendingReplayed(db: DbHandle, received: readonly SyncOperation[]): Promise<readonly SyncOperation[]> {
  await flushQueuedOperations();
  const touched = new Map(received.map((op) => [syncRowKey(op), op]));
  const replayed = await operationsOfRows(db, [...touched.values()]);
  return replayed.length === 0 ? received : [...received, ...replayed];
}

// An entry that is no record would stop the whole list; it is refused on its own.
function recordsOnly(received: readonly SyncOperation[]): SyncOperation[] {
  const records = received.filter((op) => typeof op === 'object' && op !== null);
  const refused = received.length - records.length;
  if (refused > 0) console.warn('[SyncApplicator] Refused entries that are no operation:', refused);
  return records;
}

async function applyList(received: readonly SyncOperation[]): Promise<void> {
  const db = await getDb();
  const operations = await withPendingReplayed(db, recordsOnly(received));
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

  const planned: { op: SyncOperation; statements: SyncStatement[]; effect?: SideEffect }[] = [];
  // Planned in the transaction: the shell runs each part while the next is planned.
  const errors = await db.transaction(async (tx) => {
    const batches = batchEachAsAdded(tx);
    for (const op of operations) {
      try {
        const shape = shapes.get(op.entity);
        if (!shape) throw new Error(`Refused sync entity "${op.entity}"`);
        const received = op.payload ?? {};
        const added = missingFields(op, received, businessId);
        const payload = added ? { ...received, ...added } : received;
        const columns = op.operation === 'upsert' ? knownColumns(op, syncColumns(payload), shape) : [];
        const carried = added ? columns.filter(([column]) => !(column in added)) : columns;
        const statements = statementsOf(op, columns, carried, shape);
        planned.push({ op, statements, effect: sideEffectOf(op, payload) });
        batches.add(statements);
      } catch (error) {
        warnFailed(op, error);
      }
    }
    const answers = await batches.errors();
    await fillDerivedColumns(tx, new Set(planned.map(({ op }) => op.entity)));
    return answers;
  });
  const effects: SideEffect[] = [];
  let next = 0;
  for (const { op, statements, effect } of planned) {
    let failure: Error | undefined;
    for (const end = next + statements.length; next < end; next += 1) failure ??= errors[next];
    if (failure) warnFailed(op, failure);
    else if (effect) effects.push(effect);
  }
  for (const effect of effects) {
    try {
      effect();
    } catch (error) {
      console.warn('[SyncApplicator] Store update failed:', error);
    }
  }
}

// Every call joins one queue, so two lists (a pull page and an announcement) never interleave.
let queueTail: Promise<unknown> = Promise.resolve();

// Applies the operations in order, one transaction per list; a failing operation is logged and skipped.
// Resolves true once every operation was tried, false when the list's transaction failed (none of it is
// written). Never rejects.
export function applySyncOperations(operations: readonly SyncOperation[] | null | undefined): Promise<boolean> {
  if (!operations || operations.length === 0) return Promise.resolve(true);
  const run = queueTail.then(() => applyList(operations)).then(
    () => true,
    (error: unknown) => {
      console.warn('[SyncApplicator] Applying operations failed:', error);
      return false;
    },
  );
  queueTail = run;
  return run;
}
