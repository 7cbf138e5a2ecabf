import type { BatchWriteOff } from '../types';
import { createStockOperation } from './stockOperationsRepository';

// One issue document for the batch; the quantity is not limited to what is left of it.
export async function writeOffBatch(batch: BatchWriteOff): Promise<void> {
  await createStockOperation({
    businessId: batch.businessId,
    type: 'out',
    warehouseId: batch.warehouseId,
    documentNumber: `LSN-${Date.now()}`,
    note: batch.note ?? `Списание: партия ${batch.batchNumber ?? ''}, срок ${batch.expiresAt}`,
    items: [{ productId: batch.productId, qty: batch.qty, price: 0, batchNumber: batch.batchNumber, expiresAt: batch.expiresAt }],
  });
}
