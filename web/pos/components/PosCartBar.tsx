import { ShoppingCart } from 'lucide-react';
import { formatMoney, useTranslate } from '@/i18n';

// The small-screen stand-in for the cart panel: a bar above the bottom navigation.
export function PosCartBar({ itemCount, total, onOpen }: { itemCount: number; total: number; onOpen: () => void }) {
  const t = useTranslate();
  return (
    <button
      type="button"
      onClick={onOpen}
      data-cart-bar
      className="fixed inset-x-3 bottom-[calc(4.5rem+env(safe-area-inset-bottom))] z-20 flex h-12 items-center gap-3 rounded-xl bg-primary px-4 text-on-primary shadow-[var(--shadow-lg)] md:hidden"
    >
      <span className="relative">
        <ShoppingCart className="size-5" />
        {itemCount > 0 && (
          <span className="absolute -top-2 -right-2 min-w-4 rounded-full bg-base px-1 text-[11px] font-semibold leading-4 text-fg">{itemCount}</span>
        )}
      </span>
      <span className="text-[14px] font-medium">{itemCount > 0 ? t('pos.cart.title', 'Cart') : t('pos.cart.empty', 'Cart is empty')}</span>
      <span className="ml-auto text-[15px] font-semibold">{formatMoney(total)}</span>
    </button>
  );
}
