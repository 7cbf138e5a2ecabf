import type { SqlValue } from '@/db/types';
import { keyColumnsOf, splitCompositeId, COMPOSITE_KEYS } from './compositeId';
import { APPLICABLE_ENTITIES } from './entities';
import type { SyncOperation } from './types';

export interface SyncStatement {
  sql: string;
  values: SqlValue[];
}

export type SyncColumn = readonly [column: string, value: SqlValue];

const COLUMN_NAME = /^[a-z][a-z0-9_]*$/;

export function toSnakeCase(key: string): string {
  return key.replace(/[A-Z]/g, (letter) => `_${letter.toLowerCase()}`);
}

export function toSqlValue(value: unknown): SqlValue {
  if (value === true) return 1;
  if (value === false) return 0;
  if (value === null || value === undefined) return null;
  if (typeof value === 'object') return JSON.stringify(value);
  if (typeof value === 'string' || typeof value === 'number') return value;
  return String(value);
}

export function assertApplicableEntity(entity: string): void {
  if (!APPLICABLE_ENTITIES.has(entity)) throw new Error(`Refused sync entity "${entity}"`);
}

// The payload's columns in order: "_" keys and absent values left out, a null kept (it clears the column),
// the first occurrence winning when two keys name one column.
export function syncColumns(payload: Record<string, unknown> | null | undefined): SyncColumn[] {
  const columns: SyncColumn[] = [];
  const seen = new Set<string>();
  for (const [key, value] of Object.entries(payload ?? {})) {
    if (key.startsWith('_') || value === undefined) continue;
    const column = toSnakeCase(key);
    if (!COLUMN_NAME.test(column)) throw new Error(`Refused sync column "${key}"`);
    if (seen.has(column)) continue;
    seen.add(column);
    columns.push([column, toSqlValue(value)]);
  }
  return columns;
}

// Key values of the row an operation names: from the payload when it carries them, else from the entity id.
export function rowKey(operation: Pick<SyncOperation, 'entity' | 'entityId'>, columns: readonly SyncColumn[]): SyncColumn[] {
  const keys = keyColumnsOf(operation.entity);
  const fromId = COMPOSITE_KEYS[operation.entity] ? splitCompositeId(operation.entityId) : [operation.entityId];
  return keys.map((key, index) => {
    const carried = columns.find(([column]) => column === key);
    return carried && carried[1] !== null ? carried : ([key, fromId[index] ?? null] as const);
  });
}

function withKeys(operation: SyncOperation, columns: readonly SyncColumn[]): SyncColumn[] {
  const missing = rowKey(operation, columns).filter(([key]) => !columns.some(([column]) => column === key));
  return missing.length ? [...missing, ...columns] : [...columns];
}

// One statement per operation: a delete by key, or an upsert of the carried columns on the table's key.
export function buildSyncStatement(
  operation: SyncOperation,
  columns: readonly SyncColumn[] = syncColumns(operation.payload),
): SyncStatement | null {
  const { entity } = operation;
  assertApplicableEntity(entity);
  const keys = keyColumnsOf(entity);

  if (operation.operation === 'delete') {
    const key = rowKey(operation, []);
    return {
      sql: `DELETE FROM ${entity} WHERE ${keys.map((k) => `${k} = ?`).join(' AND ')}`,
      values: key.map(([, value]) => value),
    };
  }

  if (columns.length === 0) return null;
  const written = withKeys(operation, columns);
  const names = written.map(([column]) => column);
  const placeholders = names.map(() => '?').join(', ');
  const values = written.map(([, value]) => value);
  const updates = names.filter((name) => !keys.includes(name));
  if (updates.length === 0) return buildSyncInsert(operation, columns);
  return {
    sql:
      `INSERT INTO ${entity} (${names.join(', ')}) VALUES (${placeholders}) ` +
      `ON CONFLICT(${keys.join(', ')}) DO UPDATE SET ${updates.map((c) => `${c}=excluded.${c}`).join(', ')}`,
    values,
  };
}

// Inserts the row unless one with its key exists, which stays untouched.
export function buildSyncInsert(operation: SyncOperation, columns: readonly SyncColumn[]): SyncStatement | null {
  assertApplicableEntity(operation.entity);
  if (columns.length === 0) return null;
  const written = withKeys(operation, columns);
  const names = written.map(([column]) => column);
  return {
    sql: `INSERT OR IGNORE INTO ${operation.entity} (${names.join(', ')}) VALUES (${names.map(() => '?').join(', ')})`,
    values: written.map(([, value]) => value),
  };
}

// Updates an existing row with only the carried columns; used where an insert could not satisfy the table.
export function buildSyncUpdate(operation: SyncOperation, columns: readonly SyncColumn[]): SyncStatement | null {
  assertApplicableEntity(operation.entity);
  const keys = keyColumnsOf(operation.entity);
  const updates = columns.filter(([column]) => !keys.includes(column));
  if (updates.length === 0) return null;
  const key = rowKey(operation, columns);
  return {
    sql:
      `UPDATE ${operation.entity} SET ${updates.map(([column]) => `${column} = ?`).join(', ')} ` +
      `WHERE ${key.map(([column]) => `${column} = ?`).join(' AND ')}`,
    values: [...updates.map(([, value]) => value), ...key.map(([, value]) => value)],
  };
}

// Inserts the row only when none has its key, in one statement: an update that found no row is followed by
// this in the same batch, so it needs no answer of the update. `orIgnore` also skips a row the table refuses.
export function buildSyncInsertIfAbsent(operation: SyncOperation, columns: readonly SyncColumn[], orIgnore: boolean): SyncStatement | null {
  assertApplicableEntity(operation.entity);
  if (columns.length === 0) return null;
  const written = withKeys(operation, columns);
  const key = rowKey(operation, columns);
  return {
    sql:
      `INSERT${orIgnore ? ' OR IGNORE' : ''} INTO ${operation.entity} (${written.map(([column]) => column).join(', ')}) ` +
      `SELECT ${written.map(() => '?').join(', ')} ` +
      `WHERE NOT EXISTS (SELECT 1 FROM ${operation.entity} WHERE ${key.map(([column]) => `${column} = ?`).join(' AND ')})`,
    values: [...written.map(([, value]) => value), ...key.map(([, value]) => value)],
  };
}
