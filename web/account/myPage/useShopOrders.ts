import { useQuery } from '@tanstack/react-query';
import { fetchShopOrders } from './myPageApi';
import { myPageKeys } from './myPageKeys';

export const SHOP_ORDERS_POLL_MS = 60_000;

export function useShopOrders() {
  const orders = useQuery({ queryKey: myPageKeys.shopOrders, queryFn: fetchShopOrders, refetchInterval: SHOP_ORDERS_POLL_MS });
  return { orders: orders.data ?? [], loading: orders.isPending };
}
