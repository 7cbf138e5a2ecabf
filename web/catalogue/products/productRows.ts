import type { DbHandle } from '@/db/types';

export type ProductRow = Record<string, unknown> & { id: string; business_id: string };

// Keeps each statement well under SQLite's limit of bound values.
export const IDS_PER_STATEMENT = 500;

export function chunk<T>(items: readonly T[], size: number): T[][] {
  const chunks: T[][] = [];
  for (let i = 0; i < items.length; i += size) chunks.push(items.slice(i, i + size));
  return chunks;
}

export const placeholders = (count: number) => Array.from({ length: count }, () => '?').join(', ');

// Whole rows, as the sync payload carries them.
export async function readProductRows(db: DbHandle, ids: readonly string[]): Promise<ProductRow[]> {
  const rows: ProductRow[] = [];
  for (const part of chunk(ids, IDS_PER_STATEMENT)) {
    rows.push(...(await db.select<ProductRow>(`SELECT * FROM products WHERE id IN (${placeholders(part.length)})`, part)));
  }
  return rows;
}
