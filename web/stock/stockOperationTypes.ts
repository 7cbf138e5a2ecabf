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
