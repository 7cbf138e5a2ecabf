import type { ComponentType } from 'react';
import type { PackagingFields } from '../rules/packaging';
import type { Product } from '../types';

// What the product screens show of stock; the stock feature provides it where the screens are placed.
export interface ProductWarehouseStockRow extends PackagingFields {
  warehouseId: string;
  warehouseName: string;
  warehouseAddress: string | null;
  qty: number;
  unitShortName: string;
  updatedAt: string | null;
}

export interface ProductOperationLine {
  id: string;
  operationType: string;
  documentNumber: string;
  warehouseName: string;
  targetWarehouseName: string | null;
  note: string | null;
  qty: number;
  createdAt: string;
}

export interface StockAdjustmentProps {
  product: Product;
  activeProducts: readonly Product[];
  onClose(): void;
  onSaved(): void;
}

export interface ProductStockSource {
  stockByWarehouses(businessId: string, productId: string): Promise<ProductWarehouseStockRow[]>;
  operationLines(businessId: string, productId: string): Promise<ProductOperationLine[]>;
  StockAdjustment?: ComponentType<StockAdjustmentProps>;
}

// Set by the composition of the features (web/app/features.ts), so the catalogue never imports the stock folder.
let provided: ProductStockSource | undefined;

export function provideProductStock(source: ProductStockSource): void {
  provided = source;
}

export function providedProductStock(): ProductStockSource | undefined {
  return provided;
}
