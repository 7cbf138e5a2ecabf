import { isLocalColumn } from '../localColumns';

export const SYNC_JSON_COLUMNS: ReadonlySet<string> = new Set(['tags', 'images', 'custom_fields', 'items', 'attributes']);

export function toCamelCase(column: string): string {
  return column.replace(/_([a-z])/g, (_, letter: string) => letter.toUpperCase());
}

// A local row as an upsert payload: camel-case keys, JSON columns as values (kept as text when they do not parse),
// without this device's own columns.
export function rowToSyncPayload(row: Record<string, unknown>): Record<string, unknown> {
  const payload: Record<string, unknown> = {};
  for (const [column, value] of Object.entries(row)) {
    if (isLocalColumn(column)) continue;
    let converted = value;
    if (SYNC_JSON_COLUMNS.has(column) && typeof value === 'string') {
      try {
        converted = JSON.parse(value);
      } catch {
        converted = value;
      }
    }
    payload[toCamelCase(column)] = converted;
  }
  return payload;
}
