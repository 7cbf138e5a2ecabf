// The cart of the till and its totals; kept in memory while the screen lives.
import { useCallback, useMemo, useState } from 'react';
import * as rules from '../rules/cart';
import { clampDiscountPct } from '@/app/money';
import { cartTotals } from '../rules/cartPricing';
import type { PosProduct } from '../types';

export function usePosCart() {
  const [cart, setCart] = useState<rules.PosCartLine[]>([]);
  const [globalDiscountPct, setDiscount] = useState(0);
  const [cartNote, setCartNote] = useState('');
  const totals = useMemo(() => cartTotals(cart, globalDiscountPct), [cart, globalDiscountPct]);

  const actions = useMemo(
    () => ({
      addToCart: (product: PosProduct) => setCart((c) => rules.addToCart(c, product)),
      updateQty: (productId: string, qty: number) => setCart((c) => rules.updateQty(c, productId, qty)),
      updatePackagedQty: (productId: string, packages: number, units: number) =>
        setCart((c) => rules.updatePackagedQty(c, productId, packages, units)),
      updateItemDiscount: (productId: string, pct: number) => setCart((c) => rules.updateItemDiscount(c, productId, pct)),
      updateItemPrice: (productId: string, price: number) => setCart((c) => rules.updateItemPrice(c, productId, price)),
      removeFromCart: (productId: string) => setCart((c) => rules.removeFromCart(c, productId)),
    }),
    [],
  );
  const clearCart = useCallback(() => {
    setCart([]);
    setDiscount(0);
    setCartNote('');
  }, []);
  const setGlobalDiscountPct = useCallback((pct: number) => setDiscount(clampDiscountPct(pct)), []);

  return {
    cart,
    cartSubtotal: totals.subtotal,
    globalDiscountPct,
    setGlobalDiscountPct,
    globalDiscountAmount: totals.discountAmount,
    cartTotal: totals.total,
    cartLineCount: useMemo(() => rules.cartLineCount(cart), [cart]),
    cartNote,
    setCartNote,
    clearCart,
    ...actions,
  };
}

export type PosCartState = ReturnType<typeof usePosCart>;
