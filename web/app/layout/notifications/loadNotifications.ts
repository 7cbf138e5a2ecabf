import { formatQuantity } from '@/i18n';
import { listLowStockProducts } from '@/reports';
import { listExpiryBatches } from '@/stock';
import { listDueReminders } from '@/crm';

export const NOTIFICATION_GROUP_LIMIT = 6;

export interface NotificationItem {
  id: string;
  title: string;
  detail: string;
}

export interface Notifications {
  lowStock: NotificationItem[];
  expiring: NotificationItem[];
  reminders: NotificationItem[];
  total: number;
}

const ALERTING_LEVELS = new Set(['expired', 'critical', 'warning']);

// The fixed Russian detail texts are part of the data, not translated.
export async function loadNotifications(businessId: string): Promise<Notifications> {
  const [lowStockRows, batches, dueReminders] = await Promise.all([
    listLowStockProducts(businessId),
    listExpiryBatches(businessId),
    listDueReminders(businessId),
  ]);
  const lowStock = lowStockRows.map((p) => ({
    id: p.id,
    title: p.name,
    detail: `${formatQuantity(p.totalStock)} ${p.unitShortName} · мин. ${formatQuantity(p.minStock)}`,
  }));
  const expiring = batches
    .filter((b) => ALERTING_LEVELS.has(b.alertLevel))
    .map((b) => ({
      id: `${b.productId}:${b.warehouseId}:${b.expiresAt}`,
      title: b.productName,
      detail: b.daysUntilExpiry < 0 ? `просрочено · ${b.warehouseName}` : `истекает через ${b.daysUntilExpiry} дн. · ${b.warehouseName}`,
    }));
  const reminders = dueReminders.map((r) => ({
    id: r.id,
    title: r.clientName,
    detail: r.overdue ? `просрочено: ${r.body}` : r.body,
  }));
  const cut = (items: NotificationItem[]) => items.slice(0, NOTIFICATION_GROUP_LIMIT);
  return {
    lowStock: cut(lowStock),
    expiring: cut(expiring),
    reminders: cut(reminders),
    total: lowStock.length + expiring.length + reminders.length,
  };
}
