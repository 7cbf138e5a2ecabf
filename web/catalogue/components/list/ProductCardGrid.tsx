import type { ReactNode } from 'react';
import { CardGrid } from '@/app/ui';
import type { Product } from '../../types';

export interface ProductCardGridProps {
  products: readonly Product[];
  isLoading: boolean;
  card(product: Product): ReactNode;
}

export function ProductCardGrid({ products, isLoading, card }: ProductCardGridProps) {
  return <CardGrid items={products} isLoading={isLoading} card={card} />;
}
