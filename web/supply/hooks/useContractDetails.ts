// What the contract drawer reads: the tab shown, and per tab its items, deliveries or payments; the active
// products and categories while the items are edited.
import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { catalogueKeys, listCategories, listProducts } from '@/catalogue';
import { listSupplyContractItems } from '../repositories/items';
import { listSupplyPayments } from '../repositories/payments';
import { listSupplySchedules } from '../repositories/schedules';
import type { SupplyContractSummary } from '../types';
import { supplyKeys } from './supplyKeys';

export type ContractDetailsTab = 'info' | 'items' | 'schedule' | 'payments';

export function useContractDetails(contract: SupplyContractSummary | null, businessId: string) {
  const [tab, setTabState] = useState<ContractDetailsTab>('info');
  const [editingItems, setEditingItems] = useState(false);
  const [shownId, setShownId] = useState(contract?.id ?? null);
  // Another contract starts at its info tab, out of item editing.
  if ((contract?.id ?? null) !== shownId) {
    setShownId(contract?.id ?? null);
    setTabState('info');
    setEditingItems(false);
  }
  const contractId = contract?.id ?? '';
  const items = useQuery({
    queryKey: supplyKeys.contractItems(contractId),
    queryFn: () => listSupplyContractItems(contractId),
    enabled: Boolean(contract) && (tab === 'items' || editingItems),
  });
  const schedules = useQuery({
    queryKey: supplyKeys.scheduleDetails(contractId),
    queryFn: () => listSupplySchedules('', { contractId }),
    enabled: Boolean(contract) && tab === 'schedule',
  });
  const payments = useQuery({
    queryKey: supplyKeys.contractPayments(contractId),
    queryFn: () => listSupplyPayments(contractId),
    enabled: Boolean(contract) && tab === 'payments',
  });
  const products = useQuery({
    queryKey: catalogueKeys.activeProducts(businessId),
    queryFn: () => listProducts(businessId, { activeOnly: true }),
    enabled: Boolean(contract) && editingItems,
  });
  const categories = useQuery({ queryKey: catalogueKeys.categories(businessId), queryFn: () => listCategories(businessId), enabled: Boolean(contract) && editingItems });

  return {
    tab,
    setTab: (next: ContractDetailsTab) => {
      setTabState(next);
      setEditingItems(false);
    },
    editingItems,
    setEditingItems,
    items: items.data ?? [],
    itemsLoading: items.isPending,
    schedules: schedules.data ?? [],
    schedulesLoading: schedules.isPending,
    payments: payments.data ?? [],
    paymentsLoading: payments.isPending,
    products: products.data ?? [],
    categories: categories.data ?? [],
  };
}

export type ContractDetailsData = ReturnType<typeof useContractDetails>;
