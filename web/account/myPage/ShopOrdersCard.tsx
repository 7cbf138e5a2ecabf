import { orderStatusText } from '@/cargo';
import { Badge, Card, SectionHeader } from '@/app/ui';
import { formatDateTime, formatMoney, useTranslate } from '@/i18n';
import { useShopOrders } from './useShopOrders';

export function ShopOrdersCard() {
  const t = useTranslate();
  const { orders, loading } = useShopOrders();
  return (
    <Card className="flex flex-col gap-3" data-testid="shop-orders">
      <SectionHeader title={t('myPage.shop.orders')} />
      {loading ? (
        <p className="text-[13px] text-fg-tertiary">…</p>
      ) : orders.length === 0 ? (
        <p className="text-[13px] text-fg-tertiary">{t('myPage.shop.noOrders')}</p>
      ) : (
        <ul className="flex flex-col lines-between">
          {orders.map((order) => (
            <li key={order.id} className="flex items-start justify-between gap-3 py-2.5">
              <div className="min-w-0">
                <p className="truncate text-[14px] font-medium text-fg">
                  {order.orderNumber} · {order.recipientName}
                </p>
                <p className="truncate text-[12px] text-fg-tertiary">
                  {formatDateTime(order.createdAt)}
                  {order.recipientPhone ? ` · ${order.recipientPhone}` : ''}
                </p>
              </div>
              <div className="flex shrink-0 flex-col items-end gap-1">
                <Badge variant="info">{orderStatusText(order.status)}</Badge>
                {order.codAmount !== null && <span className="text-[13px] font-medium text-fg">{formatMoney(order.codAmount)}</span>}
              </div>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
