import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast, toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { catalogueKeys } from './catalogueKeys';
import { openingProductsQuery } from './openingProducts';
import { listCategories } from '../repositories/categoryRepository';
import type { Product, ProductInput, ProductPatch } from '../types';
import {
  bulkDeactivateProducts,
  bulkUpdateProducts,
  createProduct,
  deactivateProduct,
  duplicateProduct,
  countProductsByQuickFilter,
  getProduct,
  listProducts,
  updateProduct,
  type BulkProductPatch,
} from '../repositories/productRepository';
import { listUnits } from '../repositories/unitRepository';
import type { OpeningOrder } from '../rules/productListFilters';
import type { ProductStockSource } from './productStockSource';

const PRODUCT_QUERIES = { queryKey: ['products'] };

// `opening`: the order the list opens in, when its first rows can be read ahead of the whole list.
export function useProducts(stock?: ProductStockSource, opening: OpeningOrder | null = null) {
  const t = useTranslate();
  const client = useQueryClient();
  const { businessId, ready } = useBusinessReady();
  const [search, setSearch] = useState('');
  const [selectedCategoryId, setSelectedCategoryId] = useState<string | null>(null);
  const [viewingProduct, setViewingProduct] = useState<Product | null>(null);
  const [editingProduct, setEditingProduct] = useState<Product | null>(null);
  const [isFormOpen, setFormOpen] = useState(false);

  const listKey = catalogueKeys.productList(businessId, search, selectedCategoryId);
  // A large catalogue takes seconds to read whole; its first rows go first, the whole list right after them.
  const readsAhead = ready && opening !== null && search === '' && selectedCategoryId === null && client.getQueryData(listKey) === undefined;
  const openingProducts = useQuery({ ...openingProductsQuery(businessId, opening ?? { descending: false }), enabled: readsAhead });
  // One statement, read before the whole list so that the filters show their counts while it is read.
  const counts = useQuery({
    queryKey: catalogueKeys.quickFilterCounts(businessId, search, selectedCategoryId),
    queryFn: () => countProductsByQuickFilter(businessId, { search, categoryId: selectedCategoryId }),
    enabled: ready && (!readsAhead || openingProducts.isFetched),
  });
  const products = useQuery({
    queryKey: listKey,
    queryFn: () => listProducts(businessId, { search, categoryId: selectedCategoryId }),
    enabled: ready && (!readsAhead || openingProducts.isFetched) && !counts.isPending,
  });
  const categories = useQuery({ queryKey: catalogueKeys.categories(businessId), queryFn: () => listCategories(businessId), enabled: ready });
  // Read once the database is ready: a read before the migrations would cache an empty list.
  const units = useQuery({ queryKey: catalogueKeys.units(), queryFn: listUnits, enabled: ready });
  const viewedId = viewingProduct?.id ?? '';
  const warehouseStocks = useQuery({
    queryKey: catalogueKeys.stockByWarehouses(businessId, viewedId),
    queryFn: () => stock?.stockByWarehouses(businessId, viewedId) ?? [],
    enabled: ready && viewedId !== '' && stock !== undefined,
  });
  const operations = useQuery({
    queryKey: catalogueKeys.operationHistory(businessId, viewedId),
    queryFn: () => stock?.operationLines(businessId, viewedId) ?? [],
    enabled: ready && viewedId !== '' && stock !== undefined,
  });

  const failed = (error: unknown) => failureToast(t, 'common.errorWithMessage', 'Error: {error}', error);
  const refresh = () => tablesChanged(['products']);
  const dropFromLists = (ids: readonly string[]) => {
    const gone = new Set(ids);
    client.setQueriesData<Product[]>(PRODUCT_QUERIES, (list) => (Array.isArray(list) ? list.filter((p) => !gone.has(p.id)) : list));
    // The counts are read again: an archived product moves from one filter's count to another's.
    void client.invalidateQueries({ queryKey: catalogueKeys.quickFilterCounts(businessId, search, selectedCategoryId).slice(0, 3) });
  };
  const closeForm = () => {
    setFormOpen(false);
    setEditingProduct(null);
  };

  const create = useMutation({
    mutationFn: (input: ProductInput) => createProduct(input),
    onSuccess: () => {
      void refresh();
      closeForm();
      toast.success(t('products.toast.created', 'Product added'));
    },
    onError: failed,
  });
  const update = useMutation({
    mutationFn: ({ id, data }: { id: string; data: ProductPatch }) => updateProduct(id, data),
    onSuccess: () => {
      void refresh();
      closeForm();
      toast.success(t('products.toast.updated', 'Product updated'));
    },
    onError: failed,
  });
  const remove = useMutation({
    mutationFn: deactivateProduct,
    onSuccess: (_result, id) => {
      dropFromLists([id]);
      toast.success(t('products.toast.deleted', 'Product deleted'));
    },
    onError: failed,
  });
  const duplicate = useMutation({
    mutationFn: duplicateProduct,
    onSuccess: () => {
      void refresh();
      toast.success(t('products.toast.duplicated', 'Product duplicated'));
    },
    onError: failed,
  });
  const bulkUpdate = useMutation({
    mutationFn: ({ ids, data }: { ids: string[]; data: BulkProductPatch }) => bulkUpdateProducts(ids, data),
    onSuccess: () => {
      void refresh();
      toast.success(t('products.toast.bulkUpdated', 'Products updated'));
    },
    onError: failed,
  });
  const bulkDelete = useMutation({
    mutationFn: (ids: string[]) => bulkDeactivateProducts(ids),
    onSuccess: (_result, ids) => {
      dropFromLists(ids);
      toast.success(t('products.toast.bulkDeleted', 'Products deleted'));
    },
    onError: failed,
  });

  const loaded = products.data ?? [];
  const findOrRead = async (id: string) => loaded.find((p) => p.id === id) ?? (await getProduct(id));

  return {
    products: loaded,
    categories: categories.data ?? [],
    units: units.data ?? [],
    // Until the database is ready nothing can be read or written.
    ready,
    isLoading: !ready || products.isPending,
    // The opening rows in the `opening` order, shown until the whole list is there.
    opening,
    openingProducts: products.data === undefined ? openingProducts.data : undefined,
    counts: counts.data ?? null,
    isError: products.isError,
    error: products.error,
    search,
    setSearch,
    selectedCategoryId,
    setSelectedCategoryId,
    viewingProduct,
    openDetails: (product: Product) => setViewingProduct(product),
    openDetailsById: async (id: string) => setViewingProduct(await findOrRead(id)),
    closeDetails: () => setViewingProduct(null),
    productWarehouseStocks: warehouseStocks.data ?? [],
    productOperations: operations.data ?? [],
    isProductDetailsLoading: warehouseStocks.isLoading || operations.isLoading,
    editingProduct,
    isFormOpen,
    openCreate: () => {
      setEditingProduct(null);
      setFormOpen(true);
    },
    openEdit: (product: Product) => {
      setViewingProduct(null);
      setEditingProduct(product);
      setFormOpen(true);
    },
    openEditById: async (id: string) => {
      const product = await findOrRead(id);
      if (!product) return;
      setViewingProduct(null);
      setEditingProduct(product);
      setFormOpen(true);
    },
    closeForm,
    handleCreate: (input: ProductInput) => create.mutateAsync(input),
    handleUpdate: (change: { id: string; data: ProductPatch }) => update.mutateAsync(change),
    handleDelete: (id: string) => remove.mutate(id),
    handleDuplicate: (id: string) => duplicate.mutate(id),
    handleBulkUpdate: (change: { ids: string[]; data: BulkProductPatch }) => bulkUpdate.mutate(change),
    handleBulkDelete: (ids: string[]) => bulkDelete.mutate(ids),
    invalidateProducts: refresh,
    invalidateVariants: refresh,
    isSaving: create.isPending || update.isPending,
    isBulkSaving: bulkUpdate.isPending || bulkDelete.isPending,
  };
}

export type ProductsScreen = ReturnType<typeof useProducts>;
