import type { StockAdjustmentProps } from '@/catalogue';
import { useProductStockAdjustment } from '../hooks/useProductStockAdjustment';
import { StockOperationFormDialog } from './StockOperationFormDialog';

// The adjustment a product screen opens for one product: the stock form of type "adjustment" with it chosen.
export default function ProductStockAdjustment({ product, activeProducts, onClose, onSaved }: StockAdjustmentProps) {
  const adjustment = useProductStockAdjustment(onSaved);

  return (
    <StockOperationFormDialog
      open
      onClose={onClose}
      onSave={adjustment.post}
      operationType="adjustment"
      warehouses={adjustment.warehouses}
      products={activeProducts}
      isSaving={adjustment.isSaving}
      initialProductId={product.id}
    />
  );
}
