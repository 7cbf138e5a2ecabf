import type { DbHandle } from '@/db/types';

export interface TableShape {
  columns: ReadonlySet<string>;
  // Columns an insert must carry: NOT NULL without a default.
  required: readonly string[];
}

interface ColumnInfo {
  name: string;
  notnull: number;
  dflt_value: unknown;
  pk: number;
  type: string;
}

// The schema only changes while migrations run, before anything is applied; one read per table and handle.
const shapes = new WeakMap<DbHandle, Map<string, Promise<TableShape>>>();

async function readShape(db: DbHandle, table: string): Promise<TableShape> {
  const info = await db.select<ColumnInfo>(`PRAGMA table_info(${table})`);
  if (info.length === 0) throw new Error(`no such table: ${table}`);
  const singleIntegerKey = info.filter((c) => c.pk > 0).length === 1;
  return {
    columns: new Set(info.map((c) => c.name)),
    required: info
      .filter((c) => c.notnull && c.dflt_value === null && !(singleIntegerKey && c.pk > 0 && /^integer$/i.test(c.type)))
      .map((c) => c.name),
  };
}

// `table` must already be an accepted entity name.
export function tableShape(db: DbHandle, table: string): Promise<TableShape> {
  let perHandle = shapes.get(db);
  if (!perHandle) {
    perHandle = new Map();
    shapes.set(db, perHandle);
  }
  let shape = perHandle.get(table);
  if (!shape) {
    shape = readShape(db, table);
    shape.catch(() => perHandle.delete(table));
    perHandle.set(table, shape);
  }
  return shape;
}
