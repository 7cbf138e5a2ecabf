import type { DbHandle } from '@/db/types';
import { toCustomFields } from '../rules/customFields';
import type { Product } from '../types';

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

// A broken JSON column counts as empty, so one bad row cannot blank a whole list.
function parseJsonColumn(row: ProductRow, column: string, fallback: unknown): unknown {
  const text = row[column];
  if (text === null || text === undefined || text === '') return fallback;
  try {
    return JSON.parse(String(text));
  } catch {
    console.warn(`Product ${row.id}: column ${column} holds broken JSON; read as empty`);
    return fallback;
  }
}

function textList(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
}

const textOrNull = (value: unknown) => (value === null || value === undefined ? null : String(value));
const numberOr = (value: unknown, fallback: number) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);

export function toProduct(row: ProductRow): Product {
  const product: Product = {
    id: row.id,
    businessId: row.business_id,
    name: String(row.name ?? ''),
    sku: String(row.sku ?? ''),
    barcode: textOrNull(row.barcode),
    categoryId: textOrNull(row.category_id),
    unitId: String(row.unit_id ?? 'unit_pcs'),
    packageName: textOrNull(row.package_name),
    packageShortName: textOrNull(row.package_short_name),
    packageSize: typeof row.package_size === 'number' ? row.package_size : null,
    purchasePrice: numberOr(row.purchase_price, 0),
    salePrice: numberOr(row.sale_price, 0),
    minStock: numberOr(row.min_stock, 0),
    description: textOrNull(row.description),
    photoUrl: textOrNull(row.photo_url),
    images: textList(parseJsonColumn(row, 'images', [])),
    videoUrl: textOrNull(row.video_url),
    isActive: Number(row.is_active) === 1,
    tags: textList(parseJsonColumn(row, 'tags', [])),
    customFields: toCustomFields(parseJsonColumn(row, 'custom_fields', {})),
    parentId: textOrNull(row.parent_id),
    variantLabel: textOrNull(row.variant_label),
    createdAt: String(row.created_at ?? ''),
    updatedAt: String(row.updated_at ?? ''),
    variantCount: numberOr(row.variant_count, 0),
  };
  if (row.total_stock !== undefined) product.totalStock = numberOr(row.total_stock, 0);
  return product;
}
