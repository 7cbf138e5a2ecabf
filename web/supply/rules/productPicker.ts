// Which products the contract items editor offers: by category and by a text found in the name, SKU, barcode
// or any custom field.
import type { Product } from '@/catalogue';
import { matchesText } from './scheduleSections';

export const PICKER_LIMIT = 50;

const searchableText = (product: Product) =>
  [product.name, product.sku, product.barcode ?? '', ...Object.entries(product.customFields).flatMap(([key, value]) => [key, String(value ?? '')])].join(' ');

export function pickableProducts(products: readonly Product[], search: string, categoryId: string): Product[] {
  const matches: Product[] = [];
  for (const product of products) {
    if (categoryId && product.categoryId !== categoryId) continue;
    if (!matchesText(search, searchableText(product))) continue;
    matches.push(product);
    if (matches.length === PICKER_LIMIT) break;
  }
  return matches;
}

// Up to three custom fields that hold something, as "key: value".
export const customFieldLines = (product: Product) =>
  Object.entries(product.customFields)
    .filter(([, value]) => value !== null && value !== undefined && String(value).trim() !== '')
    .slice(0, 3)
    .map(([key, value]) => `${key}: ${String(value)}`);
