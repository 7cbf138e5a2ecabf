// A client's orders: the business's stock issues that name the client, newest first.
import { listStockOperations } from '@/stock';
import type { ClientOrder } from '../types';

export const CLIENT_ORDERS_LIMIT = 200;

// Filtered by client before the limit, so a client's older orders are not crowded out by other clients'.
export async function listClientOrders(businessId: string, clientId: string): Promise<ClientOrder[]> {
  const operations = await listStockOperations(businessId, { type: 'out', counterpartyId: clientId, limit: CLIENT_ORDERS_LIMIT });
  return operations.map((op) => ({
    id: op.id,
    documentNumber: op.documentNumber,
    warehouseName: op.warehouseName,
    operatedAt: op.operatedAt,
    createdAt: op.createdAt,
    totalAmount: op.totalAmount,
    itemsCount: op.itemsCount,
  }));
}
