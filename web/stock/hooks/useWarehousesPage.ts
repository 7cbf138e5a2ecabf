import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { failureToast } from '@/app/ui';
import { useState } from 'react';
import { tablesChanged, useGrantedTest } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { catalogueKeys, listProducts } from '@/catalogue';
import { useTranslate } from '@/i18n';
import type { InitialLine } from '../rules/stockOperationForm';
import { createStockOperation, listWarehouseOperations, STOCK_DOCUMENT_TABLES } from '../repositories/stockOperationsRepository';
import type { StockOperationInput, StockOperationType } from '../types';
import type { Warehouse } from '../types';
import { createWarehouse, getWarehousesSummary, listWarehouses, listWarehouseStock, updateWarehouse, type WarehouseChanges } from '../repositories/warehousesRepository';
import { stockKeys } from './stockKeys';

export type WarehouseStatusFilter = 'active' | 'archived' | 'all';

export interface DocumentRequest {
  type: StockOperationType;
  warehouseId?: string;
  targetWarehouseId?: string;
  productId?: string;
  items?: InitialLine[];
}

export const isActiveWarehouse = (w: Warehouse) => w.isActive === true || w.isActive === 1;

export function useWarehousesPage() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const client = useQueryClient();
  const granted = useGrantedTest();
  const [status, setStatus] = useState<WarehouseStatusFilter>('active');
  const [formOpen, setFormOpen] = useState(false);
  const [editing, setEditing] = useState<Warehouse | null>(null);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [documentRequest, setDocumentRequest] = useState<DocumentRequest | null>(null);

  const warehouses = useQuery({ queryKey: stockKeys.warehouses(businessId), queryFn: () => listWarehouses(businessId), enabled: ready });
  const summary = useQuery({ queryKey: stockKeys.warehousesSummary(businessId), queryFn: () => getWarehousesSummary(businessId), enabled: ready });
  const selected = (warehouses.data ?? []).find((w) => w.id === selectedId) ?? null;
  const stock = useQuery({
    queryKey: stockKeys.warehouseStock(businessId, selectedId ?? ''),
    queryFn: () => listWarehouseStock(businessId, selectedId!),
    enabled: ready && selectedId !== null,
  });
  const operations = useQuery({
    queryKey: stockKeys.warehouseOperations(businessId, selectedId ?? ''),
    queryFn: () => listWarehouseOperations(businessId, selectedId!),
    enabled: ready && selectedId !== null,
  });
  const products = useQuery({ queryKey: catalogueKeys.activeProducts(businessId), queryFn: () => listProducts(businessId, { activeOnly: true }), enabled: ready });

  const all = warehouses.data ?? [];
  const shown = all.filter((w) => status === 'all' || (status === 'active') === isActiveWarehouse(w));

  // The returned row replaces its entry in the cached list, so the list never shows a stale one.
  const remember = (warehouse: Warehouse) => {
    client.setQueryData<Warehouse[]>(stockKeys.warehouses(businessId), (list = []) =>
      list.some((w) => w.id === warehouse.id) ? list.map((w) => (w.id === warehouse.id ? warehouse : w)) : [...list, warehouse],
    );
    void tablesChanged(['warehouses']);
  };
  const saveFailed = (error: unknown) => failureToast(t, 'warehouseForm.saveError', 'Failed to save the warehouse', error);

  const create = useMutation({
    mutationFn: (fields: { name: string; address: string | null }) => createWarehouse({ businessId, ...fields, isActive: true }),
    onSuccess: (warehouse) => {
      remember(warehouse);
      setFormOpen(false);
    },
    onError: saveFailed,
  });
  const update = useMutation({
    mutationFn: ({ id, changes }: { id: string; changes: WarehouseChanges }) => updateWarehouse(id, changes),
    onSuccess: (warehouse) => {
      if (warehouse) remember(warehouse);
      setFormOpen(false);
      setEditing(null);
    },
    onError: saveFailed,
  });
  const post = useMutation({
    mutationFn: (input: StockOperationInput) => createStockOperation(input),
    onSuccess: async () => {
      await tablesChanged(STOCK_DOCUMENT_TABLES);
      setDocumentRequest(null);
    },
    onError: (error) => failureToast(t, 'stock.toast.createError', 'Failed to post: {error}', error),
  });

  return {
    businessId,
    can: {
      createDocuments: granted('stock.create'),
      edit: granted('warehouses.edit'),
      archive: granted('warehouses.archive'),
    },
    status,
    setStatus,
    hasAny: all.length > 0,
    warehouses: shown,
    allWarehouses: all,
    isLoading: warehouses.isLoading,
    isError: warehouses.isError,
    summary: summary.data ?? { warehousesCount: 0, stockValue: 0, lowStockCount: 0 },
    summaryLoading: summary.isLoading,
    formOpen,
    editing,
    openCreate: () => {
      setEditing(null);
      setFormOpen(true);
    },
    openEdit: (warehouse: Warehouse) => {
      setEditing(warehouse);
      setFormOpen(true);
    },
    closeForm: () => {
      setFormOpen(false);
      setEditing(null);
    },
    create,
    update,
    toggleArchive: (warehouse: Warehouse) => update.mutate({ id: warehouse.id, changes: { isActive: !isActiveWarehouse(warehouse) } }),
    selected,
    select: setSelectedId,
    stock: stock.data ?? [],
    stockLoading: stock.isLoading,
    operations: operations.data ?? [],
    products: products.data ?? [],
    documentRequest,
    // Every entry point closes the card first.
    openDocument: (request: DocumentRequest) => {
      setSelectedId(null);
      setDocumentRequest(request);
    },
    closeDocument: () => setDocumentRequest(null),
    post,
  };
}
