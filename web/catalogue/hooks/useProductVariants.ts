import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { catalogueKeys } from './catalogueKeys';
import { createProductVariant, deactivateProduct, listProductVariants, updateProduct } from '../repositories/productRepository';
import type { Product, ProductPatch, VariantInput } from '../types';

// A product's variants and their writes, one at a time; `onChanged` runs after each write that went through.
export function useProductVariants(parent: Product, businessId: string, onChanged: () => void) {
  const variants = useQuery({ queryKey: catalogueKeys.variants(parent.id), queryFn: () => listProductVariants(businessId, parent.id) });
  const [busy, setBusy] = useState(false);

  const run = async (write: () => Promise<unknown>, done: () => void) => {
    if (busy) return;
    setBusy(true);
    try {
      await write();
      onChanged();
      done();
    } catch (error) {
      console.warn('Variant write failed:', error);
    } finally {
      setBusy(false);
    }
  };

  return {
    variants: variants.data ?? [],
    busy,
    create: (input: VariantInput, done: () => void) => run(() => createProductVariant(parent, input), done),
    update: (id: string, patch: ProductPatch, done: () => void) => run(() => updateProduct(id, patch), done),
    remove: (id: string) => run(() => deactivateProduct(id), () => undefined),
  };
}
