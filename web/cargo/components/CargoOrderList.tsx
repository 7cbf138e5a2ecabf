import { Package, Trash2 } from 'lucide-react';
import type { ViewMode } from '@/app/screenKit';
import { Badge, Button, Card, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { sumMoney } from '@/app/money';
import { formatDate, formatMoney, useTranslate } from '@/i18n';
import type { CargoOrder } from '../types';
import { OrderStatusBadge } from './cargoLook';

export interface CargoOrderListProps {
  viewMode: ViewMode;
  orders: readonly CargoOrder[];
  isLoading: boolean;
  onOpen: (order: CargoOrder) => void;
  onDelete: (order: CargoOrder) => void;
  onCreate: () => void;
}

const VIRTUAL_FROM = 50;

export function CargoOrderList({ viewMode, orders, isLoading, onOpen, onDelete, onCreate }: CargoOrderListProps) {
  const t = useTranslate();
  if (isLoading) {
    return (
      <div className="flex justify-center py-10">
        <Spinner />
      </div>
    );
  }
  if (orders.length === 0) {
    return (
      <EmptyState
        icon={<Package className="size-6" />}
        title={t('cargo.order.noOrders', 'No orders yet')}
        description={t('cargo.order.emptyDescription', 'Create a delivery order to assign a driver')}
        action={{ label: t('cargo.order.new', 'New order'), onClick: onCreate }}
      />
    );
  }
  const deleteButton = (order: CargoOrder, label: string) => (
    <Button
      size="sm"
      variant="ghost"
      aria-label={`${label} ${order.orderNumber}`}
      title={label}
      onClick={(event) => {
        event.stopPropagation();
        onDelete(order);
      }}
    >
      <Trash2 size={14} />
    </Button>
  );
  const deleteLabel = t('action.delete', 'Delete');

  if (viewMode === 'grid') {
    return (
      <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3" data-testid="cargo-order-cards">
        {orders.map((order) => (
          <Card
            key={order.id}
            hoverable
            role="button"
            tabIndex={0}
            aria-label={order.orderNumber}
            onClick={() => onOpen(order)}
            onKeyDown={(event) => event.key === 'Enter' && onOpen(order)}
            className="flex min-w-0 flex-col gap-2"
          >
            <div className="flex items-start justify-between gap-2">
              <div className="min-w-0">
                <p className="truncate font-semibold text-fg">{order.orderNumber}</p>
                <p className="text-[12px] text-fg-tertiary">{formatDate(order.createdAt)}</p>
              </div>
              <div className="flex shrink-0 flex-wrap justify-end gap-1">
                {order.source === 'customer' && <Badge variant="info">{t('cargo.order.source.customer', 'Customer')}</Badge>}
                <OrderStatusBadge status={order.status} />
              </div>
            </div>
            <div className="min-w-0 text-[13px]">
              <p className="truncate font-medium text-fg">
                {order.recipientName}
                {order.recipientPhone && <span className="font-normal text-fg-secondary"> · {order.recipientPhone}</span>}
              </p>
              <p className="line-clamp-2 break-words text-fg-secondary">{order.recipientAddress}</p>
            </div>
            <div className="mt-auto flex items-center justify-between gap-2 text-[12px] text-fg-secondary">
              <span className="min-w-0 truncate">
                {formatMoney(order.shippingCost)} · {order.driverName ?? '—'} · {t('cargo.order.items', 'Items')}: {order.itemsCount}
              </span>
              {deleteButton(order, deleteLabel)}
            </div>
          </Card>
        ))}
      </div>
    );
  }

  const columns: TableColumn<CargoOrder>[] = [
    { key: 'number', header: t('pos.receipt.number', 'Number'), render: (o) => <span className="font-medium whitespace-nowrap">{o.orderNumber}</span> },
    {
      key: 'status',
      header: t('products.table.status', 'Status'),
      render: (o) => (
        <div className="flex flex-wrap gap-1">
          {o.source === 'customer' && <Badge variant="info">Клиент</Badge>}
          <OrderStatusBadge status={o.status} />
        </div>
      ),
    },
    {
      key: 'recipient',
      header: t('cargo.order.recipient', 'Recipient'),
      render: (o) => (
        <div className="min-w-0 max-w-[18rem]">
          <p className="truncate">{o.recipientName}</p>
          <p className="truncate text-[12px] text-fg-secondary">{o.recipientAddress}</p>
        </div>
      ),
    },
    { key: 'driver', header: t('cargo.driver.label', 'Driver'), render: (o) => o.driverName ?? '—' },
    { key: 'price', header: t('common.price', 'Price'), align: 'right', render: (o) => <span className="whitespace-nowrap">{formatMoney(sumMoney([o.shippingCost, o.codAmount]))}</span> },
    { key: 'date', header: t('common.date', 'Date'), render: (o) => <span className="whitespace-nowrap">{formatDate(o.createdAt)}</span> },
    { key: 'actions', header: '', align: 'right', render: (o) => deleteButton(o, deleteLabel) },
  ];
  return <DataTable columns={columns} rows={[...orders]} rowKey={(o) => o.id} onRowClick={onOpen} virtual={orders.length > VIRTUAL_FROM} />;
}
