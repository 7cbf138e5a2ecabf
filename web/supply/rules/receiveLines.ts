// Lines of the receive drawer: one per contract item, starting at its minimum; those above 0 are received at
// the agreed price.
import type { SupplyContractItem, SupplyReceiveLine } from '../types';

export interface ReceiveLine {
  productId: string;
  productName: string;
  sku: string;
  agreedPrice: number;
  minQty: number;
  qty: number;
}

export const receiveLinesFrom = (items: readonly SupplyContractItem[]): ReceiveLine[] =>
  items.map((item) => ({ productId: item.productId, productName: item.productName, sku: item.sku, agreedPrice: item.agreedPrice, minQty: item.minQty, qty: item.minQty }));

export const receivedLines = (lines: readonly ReceiveLine[]): SupplyReceiveLine[] =>
  lines.filter((line) => line.qty > 0).map((line) => ({ productId: line.productId, qty: line.qty, price: line.agreedPrice, batchNumber: null, expiresAt: null }));
