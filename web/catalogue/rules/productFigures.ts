import type { Product } from '../types';

export function isLowOnStock(product: Pick<Product, 'minStock' | 'totalStock'>): boolean {
  return product.minStock > 0 && (product.totalStock ?? 0) <= product.minStock;
}

export function markupPercent(product: Pick<Product, 'purchasePrice' | 'salePrice'>): number {
  return product.purchasePrice > 0 ? ((product.salePrice - product.purchasePrice) / product.purchasePrice) * 100 : 0;
}

export function productImageUrl(product: Pick<Product, 'photoUrl' | 'images'>): string | null {
  return product.photoUrl || product.images[0] || null;
}
