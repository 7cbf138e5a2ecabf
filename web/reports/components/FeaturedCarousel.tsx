import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useRef, useState } from 'react';
import type { FeaturedItem } from '../types';

const GAP_PX = 12;

export interface FeaturedCarouselProps {
  title: string;
  previousLabel: string;
  nextLabel: string;
  items: readonly FeaturedItem[];
}

// Cards of min(420 px, 85 %); a card with a link opens it in a new window without an opener.
export function FeaturedCarousel({ title, previousLabel, nextLabel, items }: FeaturedCarouselProps) {
  const strip = useRef<HTMLDivElement>(null);
  const [current, setCurrent] = useState(0);
  const cardWidth = () => (strip.current?.firstElementChild as HTMLElement | null)?.offsetWidth ?? 0;
  const scrollBy = (direction: 1 | -1) => strip.current?.scrollBy({ left: direction * (cardWidth() + GAP_PX), behavior: 'smooth' });
  const onScroll = () => {
    const width = cardWidth();
    if (width > 0 && strip.current) setCurrent(Math.round(strip.current.scrollLeft / (width + GAP_PX)));
  };
  return (
    <section aria-label={title} data-testid="featured">
      <div className="mb-2 flex items-center justify-between gap-2">
        <h2 className="text-[15px] font-semibold text-fg">{title}</h2>
        {items.length > 1 && (
          <div className="flex gap-1">
            <button type="button" aria-label={previousLabel} onClick={() => scrollBy(-1)} className="rounded-md p-1 text-fg-secondary hover:bg-inset">
              <ChevronLeft className="size-4" aria-hidden />
            </button>
            <button type="button" aria-label={nextLabel} onClick={() => scrollBy(1)} className="rounded-md p-1 text-fg-secondary hover:bg-inset">
              <ChevronRight className="size-4" aria-hidden />
            </button>
          </div>
        )}
      </div>
      <div ref={strip} onScroll={onScroll} className="flex snap-x gap-3 overflow-x-auto pb-1 [scrollbar-width:none]">
        {items.map((item) => {
          const card = (
            <>
              <img src={item.imageUrl} alt="" className="absolute inset-0 size-full object-cover" loading="lazy" referrerPolicy="no-referrer" />
              <div className="absolute inset-0 bg-gradient-to-t from-black/75 via-black/25 to-transparent" />
              <div className="absolute inset-x-0 bottom-0 p-4 text-white">
                <p className="text-[16px] font-semibold [overflow-wrap:anywhere]">{item.title}</p>
                {item.subtitle && <p className="text-[13px] opacity-90 [overflow-wrap:anywhere]">{item.subtitle}</p>}
              </div>
            </>
          );
          const frame = 'relative block h-40 w-[min(420px,85%)] shrink-0 snap-start overflow-hidden rounded-xl bg-inset';
          return item.linkUrl ? (
            <a key={item.id} href={item.linkUrl} target="_blank" rel="noopener noreferrer" className={frame}>
              {card}
            </a>
          ) : (
            <div key={item.id} className={frame}>
              {card}
            </div>
          );
        })}
      </div>
      {items.length > 1 && (
        <div className="mt-2 flex justify-center gap-1.5" aria-hidden>
          {items.map((item, index) => (
            <span key={item.id} className={index === current ? 'size-2 rounded-full bg-primary' : 'size-2 rounded-full bg-line'} />
          ))}
        </div>
      )}
    </section>
  );
}
