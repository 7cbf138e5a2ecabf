import { runInWriteScope } from '@/account/sync';
import { multiRowStatements } from '@/db/sqlChunks';
import { executeAll } from '@/db/batchedWrites';
import { holdRowsOf, newId } from './rowWrites';

export interface CargoOrderItemInput {
  productId?: string | null;
  name: string;
  qty: number;
  weightKg?: number | null;
  notes?: string | null;
}

// The old items go and the new ones come in one transaction; the deletes and the new rows are queued after it.
export async function replaceCargoOrderItems(orderId: string, businessId: string, items: readonly CargoOrderItemInput[]): Promise<void> {
  const ids = items.map(() => newId());
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const old = await tx.select<{ id: string }>('SELECT id FROM cargo_order_items WHERE order_id = ?', [orderId]);
    await tx.execute('DELETE FROM cargo_order_items WHERE order_id = ?', [orderId]);
    const rows = items.map((item, index) => [ids[index], orderId, businessId, item.productId ?? null, item.name, item.qty, item.weightKg ?? null, item.notes ?? null]);
    await executeAll(tx, multiRowStatements('INSERT INTO cargo_order_items (id, order_id, business_id, product_id, name, qty, weight_kg, notes)', rows));
    for (const { id } of old) held.delete('cargo_order_items', id);
    await holdRowsOf(tx, held, 'cargo_order_items', ids);
  });
}
