// Stock documents as the repository takes and returns them.
export const STOCK_OPERATION_TYPES = ['in', 'out', 'transfer', 'adjustment', 'inventory'] as const;
export type StockOperationType = (typeof STOCK_OPERATION_TYPES)[number];

// "owner" (the local user), "pos", or a team member's id.
export type StockOperationCreatedBy = string;

export interface StockOperationItemInput {
  productId: string;
  // Base units. With `quantities` "target" the quantity the stock should hold after posting.
  qty: number;
  packageQty?: number | null;
  unitQty?: number | null;
  price?: number;
  batchNumber?: string | null;
  expiresAt?: string | null;
}

export interface StockOperationInput {
  businessId: string;
  type: StockOperationType;
  warehouseId: string;
  targetWarehouseId?: string | null;
  documentNumber?: string;
  counterpartyId?: string | null;
  operatedAt?: string;
  note?: string | null;
  createdBy?: StockOperationCreatedBy;
  // "target": each line's qty is the level to reach, turned into a delta against the level read inside the
  // posting transaction (absolute adjustments, inventory counts). Default "delta".
  quantities?: 'delta' | 'target';
  items: StockOperationItemInput[];
}

export interface StockOperation {
  id: string;
  businessId: string;
  type: StockOperationType;
  warehouseId: string;
  targetWarehouseId: string | null;
  documentNumber: string;
  counterpartyId: string | null;
  operatedAt: string | null;
  note: string | null;
  createdBy: StockOperationCreatedBy;
  createdAt: string;
  updatedAt: string;
}

export interface StockOperationSummary extends StockOperation {
  warehouseName: string | null;
  counterpartyName: string | null;
  itemsCount: number;
  totalAmount: number;
  items: StockOperationItem[];
}

export interface StockOperationDetails extends StockOperation {
  warehouseName: string | null;
  targetWarehouseName: string | null;
  counterpartyName: string | null;
}

export interface StockOperationItem {
  id: string;
  operationId: string;
  productId: string;
  qty: number;
  packageQty: number | null;
  unitQty: number | null;
  price: number;
  batchNumber: string | null;
  expiresAt: string | null;
}

export interface StockOperationItemDetails extends StockOperationItem {
  productName: string;
  sku: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
  unitShortName: string;
}

export interface ProductOperationItem extends StockOperationItem {
  operationType: StockOperationType;
  documentNumber: string;
  note: string | null;
  createdAt: string;
  warehouseName: string;
  targetWarehouseName: string | null;
}

export interface WarehouseOperation extends Omit<StockOperation, 'counterpartyId' | 'operatedAt'> {
  warehouseName: string;
  targetWarehouseName: string | null;
  itemsCount: number;
  items: StockOperationItem[];
}

export interface StockOperationFilters {
  type?: StockOperationType | '';
  warehouseId?: string;
  counterpartyId?: string;
  search?: string;
  dateFrom?: string;
  dateTo?: string;
  limit?: number;
  offset?: number;
}

export interface Warehouse {
  id: string;
  businessId: string;
  name: string;
  address: string | null;
  // 0 or 1 as read; a boolean from create and update.
  isActive: boolean | number;
  createdAt: string;
  updatedAt: string;
}

export interface WarehouseSummary {
  warehousesCount: number;
  stockValue: number;
  lowStockCount: number;
}

export interface StockLevelWithProduct {
  productId: string;
  warehouseId: string;
  qty: number;
  updatedAt: string;
  productName: string;
  sku: string;
  unitShortName: string;
}

export interface WarehouseStockRow extends StockLevelWithProduct {
  barcode: string | null;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
}

export interface ProductWarehouseStock {
  productId: string;
  warehouseId: string;
  qty: number;
  updatedAt: string | null;
  warehouseName: string;
  warehouseAddress: string | null;
  unitShortName: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
}

export type InventorySessionStatus = 'open' | 'closed';

export interface InventorySession {
  id: string;
  businessId: string;
  warehouseId: string;
  warehouseName: string;
  status: InventorySessionStatus;
  note: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface InventoryLine {
  id: string;
  sessionId: string;
  productId: string;
  productName: string;
  sku: string;
  unitShortName: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
  systemQty: number;
  countedQty: number | null;
  difference: number;
}

export type CounterpartyKind = 'supplier' | 'client';

export interface Counterparty {
  id: string;
  businessId: string;
  kind: CounterpartyKind;
  name: string;
  phone: string | null;
  email: string | null;
  note: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface CounterpartyFields {
  name: string;
  phone?: string | null;
  email?: string | null;
  note?: string | null;
}

export interface NewCounterparty extends CounterpartyFields {
  businessId: string;
  kind: CounterpartyKind;
}

export type ExpiryAlertLevel = 'expired' | 'critical' | 'warning' | 'notice' | 'ok';

export interface ExpiryBatch {
  productId: string;
  productName: string;
  sku: string;
  warehouseId: string;
  warehouseName: string;
  batchNumber: string | null;
  expiresAt: string;
  qtyRemaining: number;
  daysUntilExpiry: number;
  alertLevel: ExpiryAlertLevel;
}

export interface BatchWriteOff {
  businessId: string;
  warehouseId: string;
  productId: string;
  batchNumber: string | null;
  expiresAt: string;
  qty: number;
  note?: string;
}
