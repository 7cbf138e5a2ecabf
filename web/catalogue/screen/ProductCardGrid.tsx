import { useVirtualizer } from '@tanstack/react-virtual';
import { useState, type ReactNode } from 'react';
import { SMALL_UP_QUERY, Skeleton, useMediaQuery } from '@/app/ui';
import type { Product } from '../products/product';

export interface ProductCardGridProps {
  products: readonly Product[];
  isLoading: boolean;
  card(product: Product): ReactNode;
}

// Past this many cards only the rows of cards in view are rendered.
const VIRTUAL_ABOVE = 50;
const GRID = 'grid grid-cols-1 gap-3 sm:grid-cols-2 xl:grid-cols-3';
const ROW_GAP = 12;

export function ProductCardGrid({ products, isLoading, card }: ProductCardGridProps) {
  if (isLoading) {
    return (
      <div className={GRID}>
        {Array.from({ length: 8 }, (_, i) => (
          <Skeleton key={i} className="h-44 rounded-xl" />
        ))}
      </div>
    );
  }
  if (products.length <= VIRTUAL_ABOVE) return <div className={GRID}>{products.map(card)}</div>;
  return <VirtualCardRows products={products} card={card} />;
}

// The grid's columns as its breakpoints set them, so each virtual row holds one line of cards.
function useGridColumns(): number {
  const small = useMediaQuery(SMALL_UP_QUERY);
  const extraLarge = useMediaQuery('(min-width: 1280px)');
  return extraLarge ? 3 : small ? 2 : 1;
}

function VirtualCardRows({ products, card }: Omit<ProductCardGridProps, 'isLoading'>) {
  const columns = useGridColumns();
  // A state, not a ref: the virtualizer needs a render once the scroll container exists.
  const [scrollElement, setScrollElement] = useState<HTMLDivElement | null>(null);
  const rowCount = Math.ceil(products.length / columns);
  const virtualizer = useVirtualizer({
    count: rowCount,
    getScrollElement: () => scrollElement,
    estimateSize: () => 200 + ROW_GAP,
    overscan: 2,
  });
  return (
    <div ref={setScrollElement} data-virtual className="max-h-[70vh] overflow-y-auto">
      <div className="relative" style={{ height: virtualizer.getTotalSize() }}>
        {virtualizer.getVirtualItems().map((item) => (
          <div
            key={item.key}
            ref={virtualizer.measureElement}
            data-index={item.index}
            className={`absolute inset-x-0 top-0 ${GRID}`}
            style={{ transform: `translateY(${item.start}px)`, paddingBottom: ROW_GAP }}
          >
            {products.slice(item.index * columns, (item.index + 1) * columns).map(card)}
          </div>
        ))}
      </div>
    </div>
  );
}
