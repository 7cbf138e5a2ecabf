import { toCustomFields, type CustomFields } from './customFields';
import type { ProductRow } from './productRows';

export interface Product {
  id: string;
  businessId: string;
  name: string;
  sku: string;
  barcode: string | null;
  categoryId: string | null;
  unitId: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
  description: string | null;
  photoUrl: string | null;
  images: string[];
  videoUrl: string | null;
  isActive: boolean;
  tags: string[];
  customFields: CustomFields;
  parentId: string | null;
  variantLabel: string | null;
  createdAt: string;
  updatedAt: string;
  // Sum over every warehouse; absent where the read does not compute it.
  totalStock?: number;
  variantCount: number;
}

export interface ProductInput {
  businessId: string;
  name: string;
  sku: string;
  barcode?: string | null;
  categoryId?: string | null;
  unitId: string;
  packageName?: string | null;
  packageShortName?: string | null;
  packageSize?: number | null;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
  description?: string | null;
  photoUrl?: string | null;
  images?: string[];
  videoUrl?: string | null;
  isActive: boolean;
  tags?: string[];
  customFields?: CustomFields;
  parentId?: string | null;
  variantLabel?: string | null;
}

export type ProductPatch = Partial<Omit<ProductInput, 'businessId' | 'parentId'>>;

export interface VariantInput {
  variantLabel: string;
  sku: string;
  barcode: string | null;
  purchasePrice: number;
  salePrice: number;
  minStock?: number;
}

export interface ListProductsOptions {
  includeVariants?: boolean;
  activeOnly?: boolean;
  search?: string;
  categoryId?: string | null;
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

export function isLowOnStock(product: Pick<Product, 'minStock' | 'totalStock'>): boolean {
  return product.minStock > 0 && (product.totalStock ?? 0) <= product.minStock;
}

export function markupPercent(product: Pick<Product, 'purchasePrice' | 'salePrice'>): number {
  return product.purchasePrice > 0 ? ((product.salePrice - product.purchasePrice) / product.purchasePrice) * 100 : 0;
}

export function productImageUrl(product: Pick<Product, 'photoUrl' | 'images'>): string | null {
  return product.photoUrl || product.images[0] || null;
}
