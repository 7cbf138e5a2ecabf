// The stock subsystem's public face: warehouses, stock documents and levels, counterparties, counts, expiry.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { batchSearch } from './repositories/batchSearch';
import { counterpartySearch } from './repositories/counterpartySearch';

export * from './types';
export { DOCUMENT_PREFIXES, generateDocumentNumber } from './rules/documentNumber';
export { isDateText } from './rules/stockInputErrors';
export {
  createStockOperation,
  deleteStockOperation,
  getStockOperation,
  listOperationItems,
  listProductOperationItems,
  listStockOperations,
  listWarehouseOperations,
  STOCK_DOCUMENT_TABLES,
} from './repositories/stockOperationsRepository';
export { stockLevelSyncId } from './repositories/stockLevels';
export type { StockLevelRow } from './repositories/stockLevels';
export * from './types';
export {
  createWarehouse,
  getProductStockByWarehouses,
  getStockLevels,
  getWarehousesSummary,
  listWarehouseStock,
  listWarehouses,
  updateWarehouse,
} from './repositories/warehousesRepository';
export type { NewWarehouse, WarehouseChanges } from './repositories/warehousesRepository';
export { createCounterparty, deleteCounterparty, listCounterparties, updateCounterparty } from './repositories/counterpartiesRepository';
export {
  InventoryClosedError,
  closeInventorySession,
  createInventorySession,
  listInventoryLines,
  listInventorySessions,
  setInventoryCount,
} from './repositories/inventoryRepository';
export { expiryAlertLevel, listExpiryBatches, writeOffBatch } from './repositories/expiryBatches';
// The counterparty form, list hook and figure tile the client screens reuse.
export { CounterpartyFormDialog } from './components/CounterpartyFormDialog';
export { StatTile } from './components/StatTile';
export { useCounterparties } from './hooks/useCounterparties';
export { exportStockDocumentPdf, type StockDocumentInput, type StockDocumentItem } from './print/stockDocumentPdf';

// The stock adjustment the product screens open for one product (loaded with its first use).
export const ProductStockAdjustment = lazy(() => import('./components/ProductStockAdjustment'));

export const stockFeature: Feature = {
  id: 'stock',
  routes: [
    { path: '/warehouses', screen: 'WarehousesPage', permission: 'warehouses.view' },
    { path: '/stock', screen: 'StockPage', permission: 'stock.view' },
    { path: '/inventory', screen: 'InventoryPage', permission: 'inventory.view' },
    { path: '/counterparties', screen: 'CounterpartiesPage', permission: 'counterparties.view' },
    { path: '/expiry', screen: 'ExpiryPage', permission: 'expiry.view' },
  ],
  screens: {
    StockPage: lazy(() => import('./screens/StockPage')),
    WarehousesPage: lazy(() => import('./screens/WarehousesPage')),
    CounterpartiesPage: lazy(() => import('./screens/CounterpartiesPage')),
    InventoryPage: lazy(() => import('./screens/InventoryPage')),
    ExpiryPage: lazy(() => import('./screens/ExpiryPage')),
  },
  searchSources: [counterpartySearch, batchSearch],
  // A stock document changes the warehouse figures, the form's levels and the batches; their rows also show the
  // product's name, prices and unit, the warehouse's and the counterparty's names.
  invalidation: [
    {
      tables: ['stock_operations', 'stock_operation_items', 'stock_levels', 'products', 'warehouses', 'counterparties'],
      keys: ['warehouses_summary', 'warehouse_detail_stock', 'warehouse_detail_operations', 'stock_levels_form', 'expiry_batches', 'op-doc', 'op-items'],
    },
  ],
};
