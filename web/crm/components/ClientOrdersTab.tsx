import { fillPlaceholders, formatDate, formatMoney, useTranslate } from '@/i18n';
import type { ClientOrder } from '../types';
import { TabRows } from './TabRows';

export function ClientOrdersTab({ orders, isLoading, isError }: { orders: ClientOrder[] | undefined; isLoading: boolean; isError: boolean }) {
  const t = useTranslate();
  return (
    <TabRows
      rows={orders}
      isLoading={isLoading}
      isError={isError}
      empty={{ title: t('crm.orders.empty.title', 'No orders yet'), description: t('crm.orders.empty.description', 'Sales to this client show here') }}
      rowKey={(order) => order.id}
      row={(order) => (
        <div className="flex flex-wrap items-baseline justify-between gap-x-3 gap-y-0.5">
          <div className="min-w-0">
            <div className="break-words text-[14px] font-medium text-fg">{order.warehouseName ?? '—'}</div>
            <div className="text-[12px] text-fg-tertiary">
              {formatDate(order.operatedAt ?? order.createdAt)} · {fillPlaceholders(t('crm.itemsCount', '{count} items'), { count: order.itemsCount })}
            </div>
          </div>
          <span className="font-semibold tabular-nums text-fg">{formatMoney(order.totalAmount)}</span>
        </div>
      )}
    />
  );
}
