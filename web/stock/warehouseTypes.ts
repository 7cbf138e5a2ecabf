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
