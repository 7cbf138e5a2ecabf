import { useQuery } from '@tanstack/react-query';
import { useEffect, useMemo, useState } from 'react';
import type { ReportViewMode } from '@/app/featureContract';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { catalogueKeys, listProducts } from '@/catalogue';
import { listWarehouses } from '@/stock';
import { getAbcAnalysis } from '../repositories/abcAnalysis';
import { listLowStockProducts } from '../repositories/lowStockProducts';
import { getMovementTotals, listMovementRows } from '../repositories/movementRows';
import { movementQueryFilter, NO_MOVEMENT_FILTER, type MovementFilterInput } from '../rules/movementFilter';
import { availableReportTabs } from './reportExtensions';
import { reportsKeys } from './reportsKeys';
import { useEnabledModules } from './useEnabledModules';

export const OWN_REPORT_TABS = ['movement', 'lowstock', 'abc'] as const;
const VIEW_MODE_KEY = 'velmar.reports.viewMode';

function storedViewMode(): ReportViewMode {
  const stored = localStorage.getItem(VIEW_MODE_KEY);
  if (stored === 'grid' || stored === 'list') return stored;
  return window.matchMedia?.('(max-width: 640px)').matches ? 'grid' : 'list';
}

export function useReportsPage() {
  const { businessId, ready } = useBusinessReady();
  const { moduleOn } = useEnabledModules(businessId);
  const extraTabs = useMemo(() => availableReportTabs(moduleOn), [moduleOn]);
  const [chosenTab, setTab] = useState<string>('movement');
  const [viewMode, setViewModeState] = useState<ReportViewMode>(storedViewMode);
  const [filterInput, setFilterInput] = useState<MovementFilterInput>(NO_MOVEMENT_FILTER);

  // A tab whose module went off falls back to the first one.
  const tab = (OWN_REPORT_TABS as readonly string[]).includes(chosenTab) || extraTabs.some((extra) => extra.id === chosenTab) ? chosenTab : 'movement';
  useEffect(() => {
    if (tab !== chosenTab) setTab(tab);
  }, [tab, chosenTab]);

  const setViewMode = (mode: ReportViewMode) => {
    localStorage.setItem(VIEW_MODE_KEY, mode);
    setViewModeState(mode);
  };

  // The report figures refetch whenever the screen is shown.
  const local = (on: boolean) => ({ enabled: ready && on, refetchOnMount: 'always' as const });
  const filter = movementQueryFilter(filterInput);
  const movementOn = tab === 'movement' && filter !== null;
  const products = useQuery({ queryKey: catalogueKeys.activeProducts(businessId), queryFn: () => listProducts(businessId, { activeOnly: true }), enabled: ready });
  const warehouses = useQuery({ queryKey: ['warehouses', businessId], queryFn: () => listWarehouses(businessId), enabled: ready });
  const movement = useQuery({ queryKey: reportsKeys.movement(businessId, filter ?? {}), queryFn: () => listMovementRows(businessId, filter ?? {}), ...local(movementOn) });
  const movementTotals = useQuery({ queryKey: reportsKeys.movementTotals(businessId, filter ?? {}), queryFn: () => getMovementTotals(businessId, filter ?? {}), ...local(movementOn) });
  const lowStock = useQuery({ queryKey: reportsKeys.lowStock(businessId), queryFn: () => listLowStockProducts(businessId), ...local(tab === 'lowstock') });
  const abc = useQuery({ queryKey: reportsKeys.abc(businessId), queryFn: () => getAbcAnalysis(businessId), ...local(tab === 'abc') });

  return {
    businessId,
    ready,
    tab,
    setTab,
    extraTabs,
    viewMode,
    setViewMode,
    filterInput,
    setFilter: (changes: Partial<MovementFilterInput>) => setFilterInput((current) => ({ ...current, ...changes })),
    filterValid: filter !== null,
    products: products.data ?? [],
    warehouses: warehouses.data ?? [],
    movement: { rows: filter ? (movement.data ?? []) : [], totals: filter ? movementTotals.data : undefined, loading: movementOn && (movement.isPending || !ready), failed: movement.isError },
    lowStock: { rows: lowStock.data ?? [], loading: !lowStock.data && (lowStock.isPending || !ready), failed: lowStock.isError },
    abc: { rows: abc.data ?? [], loading: !abc.data && (abc.isPending || !ready), failed: abc.isError },
  };
}
