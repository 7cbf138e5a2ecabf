import { useMutation, useQuery } from '@tanstack/react-query';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useLocalUserStore } from '@/app/stores/useLocalUserStore';
import { failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { createStockOperation, STOCK_DOCUMENT_TABLES } from '../repositories/stockOperationsRepository';
import { listWarehouses } from '../repositories/warehousesRepository';
import type { StockOperationInput } from '../types';
import { stockKeys } from './stockKeys';

// The warehouses and the posting of one product's stock adjustment; `onSaved` once it is committed.
export function useProductStockAdjustment(onSaved: () => void) {
  const t = useTranslate();
  const { businessId, ready } = useBusinessReady();
  const createdBy = useLocalUserStore((s) => s.userId);
  const warehouses = useQuery({ queryKey: stockKeys.warehouses(businessId), queryFn: () => listWarehouses(businessId), enabled: ready });
  const post = useMutation({
    mutationFn: (input: StockOperationInput) => createStockOperation({ ...input, createdBy }),
    onSuccess: async () => {
      await tablesChanged(STOCK_DOCUMENT_TABLES);
      onSaved();
    },
    // The dialog stays open with what was typed; the reason is shown.
    onError: (error) => failureToast(t, 'stock.toast.createError', 'Failed to post: {error}', error),
  });
  return { warehouses: warehouses.data ?? [], post: (input: StockOperationInput) => post.mutate(input), isSaving: post.isPending };
}
