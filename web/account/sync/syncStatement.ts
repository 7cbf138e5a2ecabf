import type { SqlValue } from '@/db/types';
import { keyColumnsOf, splitCompositeId, COMPOSITE_KEYS } from './compositeId';
import { APPLICABLE_ENTITIES } from './entities';
import { isLocalColumn } from './localColumns';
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

// Payload keys repeat from one operation to the next: each is turned into its column name once (null: refused).
const columnNames = new Map<string, string | null>();

function columnNameOf(key: string): string | null {
  let column = columnNames.get(key);
  if (column === undefined) {
    const snake = toSnakeCase(key);
    column = COLUMN_NAME.test(snake) ? snake : null;
    if (columnNames.size < 10_000) columnNames.set(key, column);
  }
  return column;
}

// The payload's columns in order: "_" keys, this device's own columns and absent values left out, a null kept (it clears the column),
// the first occurrence winning when two keys name one column.
export function syncColumns(payload: Record<string, unknown> | null | undefined): SyncColumn[] {
  const columns: SyncColumn[] = [];
  for (const key in payload ?? {}) {
    if (!Object.hasOwn(payload!, key)) continue;
    const value = payload![key];
    if (key.startsWith('_') || value === undefined || isLocalColumn(key)) continue;
    const column = columnNameOf(key);
    if (column === null) throw new Error(`Refused sync column "${key}"`);
    if (columns.some(([earlier]) => earlier === column)) continue;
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

// A statement's text depends only on its kind, its table and its columns, and a pulled page repeats a few of
// them: each text is built once and the same string handed out again. The text of the kind and table used last
// is checked first, by its column names, so a run of like operations builds no key.
const sqlTexts = new Map<string, string>();
const lastTexts = new Map<string, Map<string, { names: readonly string[]; sql: string }>>();

const sameNames = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((name, i) => name === b[i]);

function sqlText(kind: string, entity: string, names: readonly string[], build: () => string): string {
  let ofKind = lastTexts.get(kind);
  if (ofKind === undefined) lastTexts.set(kind, (ofKind = new Map()));
  const last = ofKind.get(entity);
  if (last !== undefined && sameNames(last.names, names)) return last.sql;
  const shape = `${kind} ${entity} ${names.join(',')}`;
  let sql = sqlTexts.get(shape);
  if (sql === undefined) {
    sql = build();
    if (sqlTexts.size >= 1_000) sqlTexts.clear();
    sqlTexts.set(shape, sql);
  }
  if (ofKind.size >= 1_000) ofKind.clear();
  ofKind.set(entity, { names, sql });
  return sql;
}

// The columns with the row's key columns the payload lacks in front.
function withKeys(operation: SyncOperation, columns: readonly SyncColumn[]): readonly SyncColumn[] {
  const carries = (key: string) => columns.some(([column]) => column === key);
  if (keyColumnsOf(operation.entity).every(carries)) return columns;
  const missing = rowKey(operation, columns).filter(([key]) => !carries(key));
  return [...missing, ...columns];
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
      sql: sqlText('delete', entity, keys, () => `DELETE FROM ${entity} WHERE ${keys.map((k) => `${k} = ?`).join(' AND ')}`),
      values: key.map(([, value]) => value),
    };
  }

  if (columns.length === 0) return null;
  const written = withKeys(operation, columns);
  const names = written.map(([column]) => column);
  if (names.every((name) => keys.includes(name))) return buildSyncInsert(operation, columns);
  return {
    sql: sqlText('upsert', entity, names, () => {
      const updates = names.filter((name) => !keys.includes(name));
      return (
        `INSERT INTO ${entity} (${names.join(', ')}) VALUES (${names.map(() => '?').join(', ')}) ` +
        `ON CONFLICT(${keys.join(', ')}) DO UPDATE SET ${updates.map((c) => `${c}=excluded.${c}`).join(', ')}`
      );
    }),
    values: written.map(([, value]) => value),
  };
}

// Inserts the row unless one with its key exists, which stays untouched.
export function buildSyncInsert(operation: SyncOperation, columns: readonly SyncColumn[]): SyncStatement | null {
  assertApplicableEntity(operation.entity);
  if (columns.length === 0) return null;
  const written = withKeys(operation, columns);
  const names = written.map(([column]) => column);
  const { entity } = operation;
  return {
    sql: sqlText('insert', entity, names, () => `INSERT OR IGNORE INTO ${entity} (${names.join(', ')}) VALUES (${names.map(() => '?').join(', ')})`),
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
  const { entity } = operation;
  return {
    sql: sqlText(
      'update',
      entity,
      updates.map(([column]) => column),
      () =>
        `UPDATE ${entity} SET ${updates.map(([column]) => `${column} = ?`).join(', ')} ` +
        `WHERE ${key.map(([column]) => `${column} = ?`).join(' AND ')}`,
    ),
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
  const { entity } = operation;
  const names = written.map(([column]) => column);
  return {
    sql: sqlText(
      orIgnore ? 'insert-if-absent or-ignore' : 'insert-if-absent',
      entity,
      names,
      () =>
        `INSERT${orIgnore ? ' OR IGNORE' : ''} INTO ${entity} (${names.join(', ')}) ` +
        `SELECT ${names.map(() => '?').join(', ')} ` +
        `WHERE NOT EXISTS (SELECT 1 FROM ${entity} WHERE ${key.map(([column]) => `${column} = ?`).join(' AND ')})`,
    ),
    values: [...written.map(([, value]) => value), ...key.map(([, value]) => value)],
  };
}
