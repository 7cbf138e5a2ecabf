import { runInWriteScope } from '@/account/sync/writeScope';
import { textSearch } from '@/db/likePatterns';
import { executeAll } from '@/db/batchedWrites';
import { getDb } from '@/db/handle';
import { multiRowStatements } from '@/db/sqlChunks';
import type { DbHandle, SqlValue } from '@/db/types';
import { emptyCustomFields } from '../rules/customFields';
import { type ListProductsOptions, type Product, type ProductInput, type ProductPatch, type VariantInput } from '../types';
import { someProductNameKeyMissing } from './productNameKeyMissing';
import { toProduct } from './productRows';
import { chunk, IDS_PER_STATEMENT, placeholders, readProductRows, type ProductRow } from './productRows';
import type { QuickFilter } from '../rules/productListFilters';
import { assertValidProductFields } from '../rules/productValidation';

export const PRODUCT_NOT_FOUND = 'Product not found';

const COLUMNS = [
  'id', 'business_id', 'name', 'sku', 'barcode', 'category_id', 'unit_id', 'package_name', 'package_short_name',
  'package_size', 'purchase_price', 'sale_price', 'min_stock', 'description', 'photo_url', 'images', 'video_url',
  'is_active', 'tags', 'custom_fields', 'parent_id', 'variant_label', 'created_at', 'updated_at',
] as const;

type Column = (typeof COLUMNS)[number];
type ColumnValues = Record<Column, SqlValue>;

const STOCK_TOTAL = 'COALESCE((SELECT SUM(sl.qty) FROM stock_levels sl WHERE sl.product_id = p.id), 0) AS total_stock';
const VARIANT_COUNT = '(SELECT COUNT(*) FROM products v WHERE v.parent_id = p.id) AS variant_count';

// For a whole catalogue: the totals and counts summed once and joined, instead of two index lookups per product.
// Products and levels are read in table order and sorted, not through an index, whose order would read the
// table's pages at random (slow on a cold browser database); each total adds its levels in key order, as a
// lookup of one product does.
const GROUPED_TOTALS = `WITH stock AS MATERIALIZED (
  SELECT product_id, SUM(qty) AS total FROM (SELECT product_id, qty FROM stock_levels NOT INDEXED ORDER BY product_id, warehouse_id) GROUP BY product_id
),
variants AS MATERIALIZED (SELECT parent_id, COUNT(*) AS count FROM products WHERE parent_id IS NOT NULL GROUP BY parent_id)`;
const GROUPED_COLUMNS = 'COALESCE(st.total, 0) AS total_stock, COALESCE(va.count, 0) AS variant_count';
const GROUPED_JOINS = 'LEFT JOIN stock st ON st.product_id = p.id LEFT JOIN variants va ON va.parent_id = p.id';

const json = (value: unknown) => JSON.stringify(value);

// Names the key counts equal (a soft hyphen aside) in their own order, then in table order; descending is the
// exact reverse.
const NAME_ORDER = 'ORDER BY p.local_name_key, p.name, p.rowid';
const NAME_ORDER_DESCENDING = 'ORDER BY p.local_name_key DESC, p.name DESC, p.rowid DESC';

function columnsOf(id: string, input: ProductInput, now: string): ColumnValues {
  return {
    id,
    business_id: input.businessId,
    name: input.name,
    sku: input.sku,
    barcode: input.barcode ?? null,
    category_id: input.categoryId ?? null,
    unit_id: input.unitId,
    package_name: input.packageName ?? null,
    package_short_name: input.packageShortName ?? null,
    package_size: input.packageSize ?? null,
    purchase_price: input.purchasePrice,
    sale_price: input.salePrice,
    min_stock: input.minStock,
    description: input.description ?? null,
    photo_url: input.photoUrl ?? null,
    images: json(input.images ?? []),
    video_url: input.videoUrl ?? null,
    is_active: input.isActive ? 1 : 0,
    tags: json(input.tags ?? []),
    custom_fields: json(input.customFields ?? emptyCustomFields()),
    parent_id: input.parentId ?? null,
    variant_label: input.variantLabel ?? null,
    created_at: now,
    updated_at: now,
  };
}

async function insertRows(tx: DbHandle, rows: readonly ColumnValues[]): Promise<void> {
  await executeAll(tx, multiRowStatements(`INSERT INTO products (${COLUMNS.join(', ')})`, rows.map((row) => COLUMNS.map((column) => row[column]))));
}

// The names' keys' code (the collation's keys, the indexes' statements) loads only when keys are to be made, so a
// read in name order does not wait for it.
const fillMissingProductNameKeys = async (db: DbHandle): Promise<void> => {
  await (await import('./productNameKeys')).fillMissingProductNameKeys(db);
};

// Runs the writes in one transaction, reads the touched rows back in it and queues them with its commit.
function writeProducts(write: (tx: DbHandle) => Promise<string[]>): Promise<ProductRow[]> {
  return runInWriteScope(undefined, async ({ tx, held }) => {
    const ids = await write(tx);
    // New names and changed ones (their keys dropped) get their sort keys.
    await fillMissingProductNameKeys(tx);
    const rows = await readProductRows(tx, ids);
    for (const row of rows) held.upsert('products', row.id, row);
    return rows;
  });
}

function listConditions(businessId: string, options: ListProductsOptions): { where: string; values: SqlValue[] } {
  const conditions = ['p.business_id = ?'];
  const values: SqlValue[] = [businessId];
  if (!options.includeVariants) conditions.push('p.parent_id IS NULL');
  if (options.activeOnly) conditions.push('p.is_active = 1');
  if (options.search) {
    const match = textSearch(['p.name', 'p.sku', 'p.barcode'], options.search);
    conditions.push(match.sql);
    values.push(...match.values);
  }
  if (options.categoryId) {
    conditions.push('p.category_id = ?');
    values.push(options.categoryId);
  }
  return { where: conditions.join(' AND '), values };
}

// Rows written by another program since start-up (an import tool, a test's seed) get their keys before a read
// in name order; usually one look into an empty index.
async function withNameKeys(db: DbHandle): Promise<void> {
  if (await someProductNameKeyMissing(db)) await fillMissingProductNameKeys(db);
}

// In name order, as the names' sort keys order them.
export async function listProducts(businessId: string, options: ListProductsOptions = {}): Promise<Product[]> {
  const { where, values } = listConditions(businessId, options);
  // A search or a category narrows the list to few rows, where looking each one up is cheaper.
  const narrowed = Boolean(options.search || options.categoryId);
  const db = await getDb();
  await withNameKeys(db);
  const rows = await db.select<ProductRow>(
    narrowed
      ? `SELECT p.*, ${STOCK_TOTAL}, ${VARIANT_COUNT} FROM products p WHERE ${where} ${NAME_ORDER}`
      : `${GROUPED_TOTALS} SELECT p.*, ${GROUPED_COLUMNS} FROM products p NOT INDEXED ${GROUPED_JOINS} WHERE ${where} ${NAME_ORDER}`,
    values,
  );
  return rows.map(toProduct);
}

export interface FirstProductsByName {
  descending: boolean;
  // Only active (true) or only archived (false) products; both when absent.
  isActive?: boolean;
  limit: number;
}

// The first rows of the whole top-level list (as `listProducts` reads it without options, or reversed), filtered
// by the active flag: read in order from the (business, name key, name) index, up to `limit` rows.
// The look for missing keys goes beside the read, not before it: the read is repeated only when keys were missing.
export async function listFirstProductsByName(businessId: string, request: FirstProductsByName): Promise<Product[]> {
  const db = await getDb();
  const conditions = ['p.business_id = ?', 'p.parent_id IS NULL'];
  const values: SqlValue[] = [businessId];
  if (request.isActive !== undefined) {
    conditions.push('p.is_active = ?');
    values.push(request.isActive ? 1 : 0);
  }
  const read = () =>
    db.select<ProductRow>(
      `SELECT p.*, ${STOCK_TOTAL}, ${VARIANT_COUNT} FROM products p INDEXED BY idx_products_business_name_key
       WHERE ${conditions.join(' AND ')} ${request.descending ? NAME_ORDER_DESCENDING : NAME_ORDER} LIMIT ?`,
      [...values, request.limit],
    );
  const [missing, rows] = await Promise.all([someProductNameKeyMissing(db), read()]);
  if (!missing) return rows.map(toProduct);
  await fillMissingProductNameKeys(db);
  return (await read()).map(toProduct);
}

// The quick filters' counts over the list `listProducts` reads with the same search and category, in one statement.
// Only a product with a minimum has its stock summed (an AND would sum every product's).
export async function countProductsByQuickFilter(
  businessId: string,
  options: Pick<ListProductsOptions, 'search' | 'categoryId'> = {},
): Promise<Record<QuickFilter, number>> {
  const { where, values } = listConditions(businessId, options);
  const db = await getDb();
  const [row] = await db.select<Record<QuickFilter, number | null>>(
    `SELECT COUNT(*) AS "all", SUM(p.is_active = 1) AS active, SUM(p.is_active IS NOT 1) AS archive,
       SUM(CASE WHEN p.min_stock > 0 THEN COALESCE((SELECT SUM(sl.qty) FROM stock_levels sl WHERE sl.product_id = p.id), 0) <= p.min_stock ELSE 0 END) AS low_stock,
       SUM(p.category_id IS NULL) AS no_category
     FROM products p WHERE ${where}`,
    values,
  );
  return { all: row.all ?? 0, active: row.active ?? 0, archive: row.archive ?? 0, low_stock: row.low_stock ?? 0, no_category: row.no_category ?? 0 };
}

export async function listProductVariants(businessId: string, parentId: string): Promise<Product[]> {
  const db = await getDb();
  const rows = await db.select<ProductRow>(
    `SELECT p.*, ${STOCK_TOTAL}, 0 AS variant_count FROM products p WHERE p.business_id = ? AND p.parent_id = ? ORDER BY p.variant_label, p.name`,
    [businessId, parentId],
  );
  return rows.map(toProduct);
}

export async function getProduct(id: string): Promise<Product | null> {
  const db = await getDb();
  const [row] = await db.select<ProductRow>(`SELECT p.*, ${VARIANT_COUNT} FROM products p WHERE p.id = ?`, [id]);
  return row ? toProduct(row) : null;
}

export async function createProduct(input: ProductInput): Promise<string> {
  const [id] = await createProducts([input]);
  return id;
}

// Many products in one transaction: all are written or none.
export async function createProducts(inputs: readonly ProductInput[]): Promise<string[]> {
  for (const input of inputs) assertValidProductFields(input);
  const now = new Date().toISOString();
  const rows = inputs.map((input) => columnsOf(crypto.randomUUID(), input, now));
  await writeProducts(async (tx) => {
    await insertRows(tx, rows);
    return rows.map((row) => row.id as string);
  });
  return rows.map((row) => row.id as string);
}

const PATCH_COLUMNS: readonly [keyof ProductPatch, Column, (value: never) => SqlValue][] = [
  ['name', 'name', (v: string) => v],
  ['sku', 'sku', (v: string) => v],
  ['barcode', 'barcode', (v: string | null) => v],
  ['categoryId', 'category_id', (v: string | null) => v],
  ['unitId', 'unit_id', (v: string) => v],
  ['packageName', 'package_name', (v: string | null) => v],
  ['packageShortName', 'package_short_name', (v: string | null) => v],
  ['packageSize', 'package_size', (v: number | null) => v],
  ['purchasePrice', 'purchase_price', (v: number) => v],
  ['salePrice', 'sale_price', (v: number) => v],
  ['minStock', 'min_stock', (v: number) => v],
  ['description', 'description', (v: string | null) => v],
  ['photoUrl', 'photo_url', (v: string | null) => v],
  ['images', 'images', (v: string[]) => json(v ?? [])],
  ['videoUrl', 'video_url', (v: string | null) => v],
  ['isActive', 'is_active', (v: boolean) => (v ? 1 : 0)],
  ['tags', 'tags', (v: string[]) => json(v ?? [])],
  ['customFields', 'custom_fields', (v: object) => json(v ?? {})],
  ['variantLabel', 'variant_label', (v: string | null) => v],
];

function patchAssignments(patch: ProductPatch): { sets: string[]; values: SqlValue[] } {
  const sets: string[] = [];
  const values: SqlValue[] = [];
  for (const [field, column, toValue] of PATCH_COLUMNS) {
    if (!(field in patch) || patch[field] === undefined) continue;
    sets.push(`${column} = ?`);
    values.push(toValue(patch[field] as never));
  }
  return { sets, values };
}

export async function updateProduct(id: string, patch: ProductPatch): Promise<void> {
  const { sets, values } = patchAssignments(patch);
  if (sets.length === 0) return;
  assertValidProductFields(patch);
  await writeProducts(async (tx) => {
    const { rowsAffected } = await tx.execute(`UPDATE products SET ${sets.join(', ')}, updated_at = ? WHERE id = ?`, [
      ...values,
      new Date().toISOString(),
      id,
    ]);
    if (rowsAffected === 0) throw new Error(PRODUCT_NOT_FOUND);
    return [id];
  });
}

export async function deactivateProduct(id: string): Promise<void> {
  await bulkDeactivateProducts([id]);
}

export async function createProductVariant(parent: Product, input: VariantInput): Promise<string> {
  const variant: ProductInput = {
    businessId: parent.businessId,
    name: `${parent.name} — ${input.variantLabel}`,
    sku: input.sku,
    barcode: input.barcode || null,
    categoryId: parent.categoryId,
    unitId: parent.unitId,
    packageName: parent.packageName,
    packageShortName: parent.packageShortName,
    packageSize: parent.packageSize,
    purchasePrice: input.purchasePrice,
    salePrice: input.salePrice,
    minStock: input.minStock ?? 0,
    description: parent.description,
    isActive: true,
    tags: parent.tags,
    parentId: parent.id,
    variantLabel: input.variantLabel,
  };
  return createProduct(variant);
}

export async function duplicateProduct(id: string): Promise<string> {
  const newId = crypto.randomUUID();
  const now = new Date().toISOString();
  await writeProducts(async (tx) => {
    const { rowsAffected } = await tx.execute(
      `INSERT INTO products (id, business_id, name, sku, barcode, category_id, unit_id, package_name, package_short_name,
        package_size, purchase_price, sale_price, min_stock, description, photo_url, images, video_url, is_active, tags,
        custom_fields, created_at, updated_at)
       SELECT ?, business_id, name || ' (копия)', CASE WHEN sku = '' THEN '' ELSE sku || '-copy' END, NULL, category_id,
        unit_id, package_name, package_short_name, package_size, purchase_price, sale_price, min_stock, description,
        photo_url, COALESCE(images, '[]'), video_url, is_active, COALESCE(tags, '[]'), COALESCE(custom_fields, '{}'), ?, ?
       FROM products WHERE id = ?`,
      [newId, now, now, id],
    );
    if (rowsAffected === 0) throw new Error(PRODUCT_NOT_FOUND);
    return [newId];
  });
  return newId;
}

export type BulkProductPatch = Pick<ProductPatch, 'isActive' | 'categoryId'>;

async function updateMany(ids: readonly string[], sets: string[], values: SqlValue[]): Promise<void> {
  if (ids.length === 0 || sets.length === 0) return;
  const now = new Date().toISOString();
  await writeProducts(async (tx) => {
    await executeAll(
      tx,
      chunk(ids, IDS_PER_STATEMENT).map((part) => ({
        sql: `UPDATE products SET ${sets.join(', ')}, updated_at = ? WHERE id IN (${placeholders(part.length)})`,
        values: [...values, now, ...part],
      })),
    );
    return [...ids];
  });
}

export async function bulkUpdateProducts(ids: readonly string[], patch: BulkProductPatch): Promise<void> {
  const sets: string[] = [];
  const values: SqlValue[] = [];
  if (patch.isActive !== undefined) {
    sets.push('is_active = ?');
    values.push(patch.isActive ? 1 : 0);
  }
  if ('categoryId' in patch) {
    sets.push('category_id = ?');
    values.push(patch.categoryId ?? null);
  }
  await updateMany(ids, sets, values);
}

export async function bulkDeactivateProducts(ids: readonly string[]): Promise<void> {
  await updateMany(ids, ['is_active = 0'], []);
}

async function valueTaken(businessId: string, column: 'sku' | 'barcode', value: string): Promise<boolean> {
  if (value.trim() === '') return false;
  const db = await getDb();
  const [row] = await db.select<{ cnt: number }>(`SELECT COUNT(*) AS cnt FROM products WHERE business_id = ? AND ${column} = ?`, [
    businessId,
    value,
  ]);
  return (row?.cnt ?? 0) > 0;
}

export const productSkuExists = (businessId: string, sku: string) => valueTaken(businessId, 'sku', sku);
export const productBarcodeExists = (businessId: string, barcode: string) => valueTaken(businessId, 'barcode', barcode);

// Every SKU and barcode the business uses, archived products and variants included.
export async function listTakenProductCodes(businessId: string): Promise<{ skus: Set<string>; barcodes: Set<string> }> {
  const db = await getDb();
  const rows = await db.select<{ sku: string; barcode: string | null }>('SELECT sku, barcode FROM products WHERE business_id = ?', [businessId]);
  return {
    skus: new Set(rows.map((r) => r.sku).filter((sku) => sku !== '')),
    barcodes: new Set(rows.map((r) => r.barcode).filter((code): code is string => Boolean(code))),
  };
}
