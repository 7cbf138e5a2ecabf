// Query keys of the stock screens; the first element names the table or the read, so a sync change of that
// table refreshes them.
import type { CounterpartyKind } from '../types';

export const stockKeys = {
  // The pages loaded so far live under one key (an infinite query).
  operations: (businessId: string, filters: { type: string; warehouseId: string; search: string; preset: string; from: string; to: string }) =>
    ['stock_operations', businessId, filters.type, filters.warehouseId, filters.search, filters.preset, filters.from, filters.to] as const,
  document: (operationId: string) => ['op-doc', operationId] as const,
  documentItems: (operationId: string) => ['op-items', operationId] as const,
  warehouses: (businessId: string) => ['warehouses', businessId] as const,
  warehousesSummary: (businessId: string) => ['warehouses_summary', businessId] as const,
  warehouseStock: (businessId: string, warehouseId: string) => ['warehouse_detail_stock', businessId, warehouseId] as const,
  warehouseOperations: (businessId: string, warehouseId: string) => ['warehouse_detail_operations', businessId, warehouseId] as const,
  formLevels: (businessId: string, warehouseId: string) => ['stock_levels_form', businessId, warehouseId] as const,
  counterparties: (businessId: string, kind: CounterpartyKind | 'all') => ['counterparties', businessId, kind] as const,
  inventorySessions: (businessId: string) => ['inventory_sessions', businessId] as const,
  inventoryLines: (sessionId: string) => ['inventory_lines', sessionId] as const,
  expiryBatches: (businessId: string) => ['expiry_batches', businessId] as const,
};
