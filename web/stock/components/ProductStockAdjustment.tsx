import { useMutation, useQuery } from '@tanstack/react-query';
import { failureToast } from '@/app/ui';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useLocalUserStore } from '@/app/stores/useLocalUserStore';
import type { StockAdjustmentProps } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { stockKeys } from '../hooks/stockKeys';
import { createStockOperation, STOCK_DOCUMENT_TABLES } from '../stockOperationsRepository';
import type { StockOperationInput } from '../stockOperationTypes';
import { listWarehouses } from '../warehousesRepository';
import { StockOperationFormDialog } from './StockOperationFormDialog';

// The adjustment a product screen opens for one product: the stock form of type "adjustment" with it chosen.
export default function ProductStockAdjustment({ product, activeProducts, onClose, onSaved }: StockAdjustmentProps) {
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

  return (
    <StockOperationFormDialog
      open
      onClose={onClose}
      onSave={(input) => post.mutate(input)}
      operationType="adjustment"
      warehouses={warehouses.data ?? []}
      products={activeProducts}
      isSaving={post.isPending}
      initialProductId={product.id}
    />
  );
}
