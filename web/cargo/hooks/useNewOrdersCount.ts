import { useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { CUSTOMER_ORDER_EVENT } from '@/account/sync';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useNoticesReady } from '@/app/stores/useBusinessReady';
import { countPendingIncomingOrders } from '../repositories';
import { cargoKeys } from './cargoKeys';

// One listener per page, however many components show the count: each announced order adds one at once,
// before its row has arrived; the count is read again whenever a change to orders makes it stale.
let listening: { client: QueryClient; users: number; listener: () => void } | null = null;

function countAnnouncedOrder(client: QueryClient): void {
  const businessId = useBusinessStore.getState().business?.id;
  if (!businessId) return;
  const key = cargoKeys.newOrdersCount(businessId);
  if (client.getQueryData<number>(key) === undefined) void client.invalidateQueries({ queryKey: key });
  else client.setQueryData<number>(key, (count = 0) => count + 1);
}

function listen(client: QueryClient): () => void {
  if (!listening || listening.client !== client) {
    if (listening) window.removeEventListener(CUSTOMER_ORDER_EVENT, listening.listener);
    const listener = () => countAnnouncedOrder(client);
    window.addEventListener(CUSTOMER_ORDER_EVENT, listener);
    listening = { client, users: 0, listener };
  }
  const current = listening;
  current.users += 1;
  return () => {
    current.users -= 1;
    if (current.users === 0 && listening === current) {
      window.removeEventListener(CUSTOMER_ORDER_EVENT, current.listener);
      listening = null;
    }
  };
}

// Pending orders from customers and the online shop, for the menu badge and the dashboard; undefined until read
// (the read waits for the start-up to settle).
export function useNewOrdersCount(): number | undefined {
  const { businessId, ready } = useNoticesReady();
  const client = useQueryClient();
  useEffect(() => listen(client), [client]);
  const count = useQuery({ queryKey: cargoKeys.newOrdersCount(businessId), queryFn: () => countPendingIncomingOrders(businessId), enabled: ready });
  return count.data;
}
