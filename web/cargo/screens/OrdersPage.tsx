import { RefreshCw } from 'lucide-react';
import { PageLayout } from '@/app/screenKit';
import { useTranslate } from '@/i18n';
import { CargoOrderList } from '../components/CargoOrderList';
import { useCargoPage } from '../hooks/useCargoPage';
import type { CargoOrderFilters } from '../types';
import { CargoOrderDialogs, useOrderDeletion } from './CargoOrderDialogs';

// Pending orders from customers and the online shop, filtered by source before the list's limit.
const INCOMING: CargoOrderFilters = { status: 'pending', source: 'incoming' };

export default function OrdersPage() {
  const t = useTranslate();
  const { orders, fleet } = useCargoPage({ initialFilters: INCOMING });
  const deleteOrder = useOrderDeletion(orders);
  return (
    <PageLayout
      title={t('orders.title', 'Customer Orders')}
      description={t('orders.description', 'New orders from customers and the online shop — review and move to Cargo for processing')}
      actions={[{ label: t('action.refresh', 'Refresh'), icon: <RefreshCw size={14} />, variant: 'secondary', onClick: orders.refresh }]}
    >
      <div data-testid="orders-page">
        <CargoOrderList viewMode="list" orders={orders.orders} isLoading={orders.isLoading} onOpen={orders.select} onDelete={(order) => void deleteOrder(order)} onCreate={orders.openCreate} />
      </div>
      <CargoOrderDialogs orders={orders} fleet={fleet} incoming />
    </PageLayout>
  );
}
