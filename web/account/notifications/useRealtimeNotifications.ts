import { useEffect } from 'react';
import { CUSTOMER_ORDER_EVENT, SYNC_UPDATE_EVENT } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { toast } from '@/app/ui/toast';
import { isDesktopNotificationTarget, notifyDesktop } from './desktopNotify';

export const LARGE_CHANGE_OPERATIONS = 5;

interface CustomerOrder {
  orderNumber?: string | number;
  recipientName?: string;
}

function onCustomerOrder(event: Event): void {
  const { orderNumber = '', recipientName = '' } = ((event as CustomEvent).detail ?? {}) as CustomerOrder;
  toast.success(`Новый заказ от клиента: ${orderNumber} — ${recipientName}`);
  if (isDesktopNotificationTarget()) void notifyDesktop('New order', `Order #${orderNumber} from ${recipientName}`);
}

function onSyncUpdate(event: Event): void {
  if (!isDesktopNotificationTarget()) return;
  const operations = ((event as CustomEvent).detail as { operations?: unknown } | undefined)?.operations;
  if (Array.isArray(operations) && operations.length >= LARGE_CHANGE_OPERATIONS) {
    void notifyDesktop('Velmar synced', `${operations.length} changes from another device`);
  }
}

export function useRealtimeNotifications(): void {
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  useEffect(() => {
    if (!signedIn) return;
    window.addEventListener(CUSTOMER_ORDER_EVENT, onCustomerOrder);
    window.addEventListener(SYNC_UPDATE_EVENT, onSyncUpdate);
    return () => {
      window.removeEventListener(CUSTOMER_ORDER_EVENT, onCustomerOrder);
      window.removeEventListener(SYNC_UPDATE_EVENT, onSyncUpdate);
    };
  }, [signedIn]);
}
