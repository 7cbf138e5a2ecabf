import { Newspaper } from 'lucide-react';
import { Card } from '@/app/ui';
import type { NewsItem } from '../types';

// Server news as plain text: the body is cut to two lines and never read as markup.
export function NewsList({ title, items, whenLabel }: { title: string; items: readonly NewsItem[]; whenLabel: (publishedAt: string) => string }) {
  return (
    <Card data-testid="news" className="min-w-0">
      <h2 className="mb-3 text-[15px] font-semibold text-fg">{title}</h2>
      <ul className="flex flex-col gap-3">
        {items.map((item) => (
          <li key={item.id} className="flex gap-3">
            {item.imageUrl ? (
              <img src={item.imageUrl} alt="" className="size-14 shrink-0 rounded-lg object-cover" loading="lazy" referrerPolicy="no-referrer" />
            ) : (
              <span className="flex size-14 shrink-0 items-center justify-center rounded-lg bg-inset text-fg-tertiary" aria-hidden>
                <Newspaper className="size-5" />
              </span>
            )}
            <div className="min-w-0 flex-1">
              <p className="text-[14px] font-medium text-fg [overflow-wrap:anywhere]">{item.title}</p>
              <p className="line-clamp-2 whitespace-pre-line text-[13px] text-fg-secondary [overflow-wrap:anywhere]">{item.body}</p>
              {item.publishedAt && <p className="mt-0.5 text-[12px] text-fg-tertiary">{whenLabel(item.publishedAt)}</p>}
            </div>
          </li>
        ))}
      </ul>
    </Card>
  );
}
