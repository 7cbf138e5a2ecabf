import { useInfiniteQuery, useMutation, useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useLocalUserStore } from '@/app/stores/useLocalUserStore';
import { toast, failureToast } from '@/app/ui';
import { catalogueKeys, listProducts } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { dateRange, type DatePreset } from '../rules/datePresetRange';
import { createStockOperation, deleteStockOperation, listStockOperations, STOCK_DOCUMENT_TABLES } from '../repositories/stockOperationsRepository';
import type { StockOperationInput, StockOperationType } from '../types';
import { listWarehouses } from '../repositories/warehousesRepository';
import { stockKeys } from './stockKeys';

export const PAGE_SIZE = 50;
const VIEW_MODE_KEY = 'velmar.operations.viewMode';
export type ViewMode = 'list' | 'grid';

function storedViewMode(): ViewMode {
  const stored = localStorage.getItem(VIEW_MODE_KEY);
  if (stored === 'list' || stored === 'grid') return stored;
  return window.matchMedia?.('(max-width: 640px)').matches ? 'grid' : 'list';
}

export interface StockFilters {
  type: StockOperationType | '';
  warehouseId: string;
  search: string;
  preset: DatePreset;
  from: string;
  to: string;
}

export const NO_FILTERS: StockFilters = { type: '', warehouseId: '', search: '', preset: '', from: '', to: '' };

export function activeFilterCount(filters: StockFilters): number {
  return [filters.search.trim() !== '', filters.warehouseId !== '', filters.type !== '', filters.preset !== '' || filters.from !== '' || filters.to !== ''].filter(Boolean).length;
}

export function useStockPage() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const createdBy = useLocalUserStore((s) => s.userId);
  const [formType, setFormType] = useState<StockOperationType | null>(null);
  const [filters, setFilters] = useState<StockFilters>(NO_FILTERS);
  const [viewedId, setViewedId] = useState<string | null>(null);
  const [viewMode, setViewModeState] = useState<ViewMode>(storedViewMode);

  const range = dateRange(filters.preset, filters.from, filters.to);
  const queryFilters = { type: filters.type, warehouseId: filters.warehouseId, search: filters.search.trim(), dateFrom: range.from, dateTo: range.to };
  const operations = useInfiniteQuery({
    queryKey: stockKeys.operations(businessId, { ...filters, search: filters.search.trim() }),
    queryFn: ({ pageParam }) => listStockOperations(businessId, { ...queryFilters, limit: PAGE_SIZE, offset: pageParam * PAGE_SIZE }),
    initialPageParam: 0,
    getNextPageParam: (last, pages) => (last.length === PAGE_SIZE ? pages.length : undefined),
    enabled: ready,
  });
  const warehouses = useQuery({ queryKey: stockKeys.warehouses(businessId), queryFn: () => listWarehouses(businessId), enabled: ready });
  const products = useQuery({
    queryKey: catalogueKeys.activeProducts(businessId),
    queryFn: () => listProducts(businessId, { activeOnly: true }),
    enabled: ready,
  });

  const post = useMutation({
    mutationFn: (input: StockOperationInput) => createStockOperation({ ...input, createdBy }),
    onSuccess: async () => {
      await tablesChanged(STOCK_DOCUMENT_TABLES);
      setFormType(null);
      toast.success(t('stock.toast.created', 'Document posted'));
    },
    onError: (error) => failureToast(t, 'stock.toast.createError', 'Failed to post: {error}', error),
  });
  const remove = useMutation({
    mutationFn: (operationId: string) => deleteStockOperation(operationId),
    onSuccess: async () => {
      await tablesChanged(STOCK_DOCUMENT_TABLES);
      setViewedId(null);
      toast.success(t('stock.toast.deleted', 'Document deleted'));
    },
    onError: (error) => failureToast(t, 'stock.toast.deleteError', 'Failed to delete: {error}', error),
  });

  const setFilter = <K extends keyof StockFilters>(key: K, value: StockFilters[K]) =>
    setFilters((f) => {
      if (key === 'preset') return { ...f, preset: f.preset === value ? '' : (value as DatePreset), from: '', to: '' };
      if (key === 'from' || key === 'to') return { ...f, [key]: value, preset: '' };
      return { ...f, [key]: value };
    });

  return {
    businessId,
    documents: operations.data?.pages.flat() ?? [],
    isLoading: operations.isLoading,
    isError: operations.isError,
    canLoadMore: operations.hasNextPage && !operations.isFetchingNextPage,
    loadMore: () => operations.fetchNextPage(),
    warehouses: warehouses.data ?? [],
    products: products.data ?? [],
    filters,
    setFilter,
    clearDates: () => setFilters((f) => ({ ...f, preset: '', from: '', to: '' })),
    resetFilters: () => setFilters(NO_FILTERS),
    formType,
    openForm: (type: StockOperationType) => setFormType(type),
    closeForm: () => setFormType(null),
    post,
    viewedId,
    openDocument: setViewedId,
    closeDocument: () => setViewedId(null),
    remove,
    viewMode,
    setViewMode: (mode: ViewMode) => {
      localStorage.setItem(VIEW_MODE_KEY, mode);
      setViewModeState(mode);
    },
  };
}
