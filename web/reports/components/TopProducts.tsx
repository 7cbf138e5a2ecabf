import { Card } from '@/app/ui';
import type { TopProduct } from '../types';

// Products with sales, each with a bar against the first one.
export function TopProducts({ title, products, money }: { title: string; products: readonly TopProduct[]; money: (value: number) => string }) {
  const sold = products.filter((product) => product.outValue > 0);
  const first = sold[0]?.outValue ?? 0;
  return (
    <Card data-testid="top-products" className="min-w-0">
      <h2 className="mb-3 text-[15px] font-semibold text-fg">{title}</h2>
      <ol className="flex flex-col gap-3">
        {sold.map((product, index) => (
          <li key={product.id} className="flex flex-col gap-1">
            <div className="flex items-baseline gap-2">
              <span className="w-5 shrink-0 text-[12px] font-semibold text-fg-tertiary">{index + 1}</span>
              <span className="min-w-0 flex-1 text-[13px] text-fg [overflow-wrap:anywhere]">{product.name}</span>
              <span className="shrink-0 text-[13px] font-medium tabular-nums text-fg">{money(product.outValue)}</span>
            </div>
            <div className="ml-7 h-1.5 overflow-hidden rounded-full bg-inset">
              <div className="h-full rounded-full bg-primary" style={{ width: `${first > 0 ? Math.round((product.outValue / first) * 100) : 0}%` }} />
            </div>
          </li>
        ))}
      </ol>
    </Card>
  );
}
