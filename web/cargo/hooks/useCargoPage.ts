import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { useViewMode } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { getCargoStats } from '../repositories';
import type { CargoOrderFilters } from '../types';
import { cargoKeys } from './cargoKeys';
import { useCargoFleet } from './useCargoFleet';
import { useCargoOrders } from './useCargoOrders';

export const CARGO_TABS = ['orders', 'drivers', 'vehicles', 'stats', 'map'] as const;
export type CargoTab = (typeof CARGO_TABS)[number];

export const CARGO_VIEW_MODE_KEY = 'velmar.cargo.viewMode';

// The cargo screen's state: its tab, view mode and the queries each tab runs.
export function useCargoPage({ initialFilters }: { initialFilters?: CargoOrderFilters } = {}) {
  const { businessId, ready } = useBusinessReady();
  const [tab, setTab] = useState<CargoTab>('orders');
  const [viewMode, setViewMode] = useViewMode(CARGO_VIEW_MODE_KEY);
  const orders = useCargoOrders({ enabled: tab === 'orders', initialFilters });
  const fleet = useCargoFleet({ driversEnabled: tab === 'orders' || tab === 'drivers', vehiclesEnabled: tab === 'orders' || tab === 'vehicles' });
  const stats = useQuery({ queryKey: cargoKeys.stats(businessId), queryFn: () => getCargoStats(businessId), enabled: ready && tab === 'stats' });
  return { businessId, tab, setTab, viewMode, setViewMode, orders, fleet, stats: stats.data, statsLoading: stats.isLoading, statsError: stats.isError };
}

export type CargoPageState = ReturnType<typeof useCargoPage>;
