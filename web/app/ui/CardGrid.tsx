import { useVirtualizer } from '@tanstack/react-virtual';
import { useState, type ReactNode } from 'react';
import { Skeleton } from './Skeleton';
import { EXTRA_WIDE_QUERY, SMALL_UP_QUERY, useMediaQuery } from './useMediaQuery';

export interface CardGridProps<T> {
  items: readonly T[];
  isLoading: boolean;
  card(item: T): ReactNode;
  // Placeholders while loading, and their height class.
  placeholders?: number;
  placeholderClassName?: string;
  // A row of cards' height as first guessed; rows are measured once drawn.
  estimatedRowHeight?: number;
}

// Past this many cards only the rows of cards in view are rendered.
const VIRTUAL_ABOVE = 50;
const GRID = 'grid grid-cols-1 gap-3 sm:grid-cols-2 xl:grid-cols-3';
const ROW_GAP = 12;

// Cards in one, two or three columns by the window's width.
export function CardGrid<T>({ items, isLoading, card, placeholders = 8, placeholderClassName = 'h-44', estimatedRowHeight = 200 }: CardGridProps<T>) {
  if (isLoading) {
    return (
      <div className={GRID}>
        {Array.from({ length: placeholders }, (_, i) => (
          <Skeleton key={i} className={`${placeholderClassName} rounded-xl`} />
        ))}
      </div>
    );
  }
  if (items.length <= VIRTUAL_ABOVE) return <div className={GRID}>{items.map(card)}</div>;
  return <VirtualCardRows items={items} card={card} estimatedRowHeight={estimatedRowHeight} />;
}

// The grid's columns as its breakpoints set them, so each virtual row holds one line of cards.
function useGridColumns(): number {
  const small = useMediaQuery(SMALL_UP_QUERY);
  const extraLarge = useMediaQuery(EXTRA_WIDE_QUERY);
  return extraLarge ? 3 : small ? 2 : 1;
}

function VirtualCardRows<T>({ items, card, estimatedRowHeight }: Pick<CardGridProps<T>, 'items' | 'card'> & { estimatedRowHeight: number }) {
  const columns = useGridColumns();
  // A state, not a ref: the virtualizer needs a render once the scroll container exists.
  const [scrollElement, setScrollElement] = useState<HTMLDivElement | null>(null);
  const rowCount = Math.ceil(items.length / columns);
  const virtualizer = useVirtualizer({
    count: rowCount,
    getScrollElement: () => scrollElement,
    estimateSize: () => estimatedRowHeight + ROW_GAP,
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
            {items.slice(item.index * columns, (item.index + 1) * columns).map(card)}
          </div>
        ))}
      </div>
    </div>
  );
}
