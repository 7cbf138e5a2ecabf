// The stock subsystem's public face: warehouses, stock documents and levels, counterparties, counts, expiry.
import { lazy } from 'react';
import { loadedOnSearch, type Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export type * from './types';
export { isDateText } from './rules/stockInputErrors';
export {
  createStockOperation,
  deleteStockOperation,
  listStockOperations,
  planStockOperation,
  STOCK_DOCUMENT_TABLES,
  stockOperationSyncRows,
  type StockOperationPlan,
} from './repositories/stockOperationsRepository';
export { stockLevelReadBack } from './repositories/stockLevels';
export { createWarehouse, listWarehouseStock, listWarehouses } from './repositories/warehousesRepository';
export { listCounterparties } from './repositories/counterpartiesRepository';
export { listExpiryBatches } from './repositories/expiryBatches';
// The counterparty form, list hook and figure tile the client screens reuse.
export { CounterpartyFormDialog } from './components/CounterpartyFormDialog';
export { StatTile } from './components/StatTile';
export { useCounterparties } from './hooks/useCounterparties';

// The stock adjustment the product screens open for one product (loaded with its first use).
export const ProductStockAdjustment = lazy(() => import('./components/ProductStockAdjustment'));

// A product's stock per warehouse and its operation lines for the product screens, read by code loaded with the
// first read.
export async function getProductStockByWarehouses(businessId: string, productId: string) {
  return (await import('./repositories/warehousesRepository')).getProductStockByWarehouses(businessId, productId);
}

export async function listProductOperationItems(businessId: string, productId: string) {
  return (await import('./repositories/stockOperationsRepository')).listProductOperationItems(businessId, productId);
}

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
    StockPage: lazyWithTexts(() => import('./screens/StockPage')),
    WarehousesPage: lazyWithTexts(() => import('./screens/WarehousesPage')),
    CounterpartiesPage: lazyWithTexts(() => import('./screens/CounterpartiesPage')),
    InventoryPage: lazyWithTexts(() => import('./screens/InventoryPage')),
    ExpiryPage: lazyWithTexts(() => import('./screens/ExpiryPage')),
  },
  searchSources: [
    { order: 2, table: 'counterparties', search: loadedOnSearch(() => import('./repositories/counterpartySearch').then((m) => m.searchCounterparties)) },
    { order: 5, table: 'stock_operation_items', search: loadedOnSearch(() => import('./repositories/batchSearch').then((m) => m.searchBatches)) },
  ],
  // A stock document changes the warehouse figures, the form's levels and the batches; their rows also show the
  // product's name, prices and unit, the warehouse's and the counterparty's names.
  invalidation: [
    {
      tables: ['stock_operations', 'stock_operation_items', 'stock_levels', 'products', 'warehouses', 'counterparties'],
      keys: ['warehouses_summary', 'warehouse_detail_stock', 'warehouse_detail_operations', 'stock_levels_form', 'expiry_batches', 'op-doc', 'op-items'],
    },
  ],
};
