// Stock rows of a warehouse: problems, figures, search and sort, and the lines of "move all stock".
import type { InitialLine } from './stockOperationForm';
import { lineTotalMinor, linesTotal } from '@/app/money';
import type { WarehouseStockRow } from '../types';

export type StockProblem = 'negative' | 'zero' | 'low' | null;

export function stockProblem(row: Pick<WarehouseStockRow, 'qty' | 'minStock'>): StockProblem {
  if (row.qty < 0) return 'negative';
  if (row.qty === 0) return 'zero';
  if (row.minStock > 0 && row.qty <= row.minStock) return 'low';
  return null;
}

export const isLowRow = (row: Pick<WarehouseStockRow, 'qty' | 'minStock'>) => row.minStock > 0 && row.qty <= row.minStock;

export function stockFigures(rows: readonly WarehouseStockRow[]) {
  return {
    productsCount: rows.length,
    totalQty: rows.reduce((sum, r) => sum + r.qty, 0),
    purchaseValue: linesTotal(rows, (r) => ({ price: r.purchasePrice, qty: r.qty })),
    saleValue: linesTotal(rows, (r) => ({ price: r.salePrice, qty: r.qty })),
    lowStock: rows.filter(isLowRow).length,
  };
}

export type StockSort = 'name' | 'qty' | 'value' | 'updated';

const collator = new Intl.Collator('ru');

export function filterAndSortStock(rows: readonly WarehouseStockRow[], search: string, lowOnly: boolean, sort: StockSort, ascending: boolean): WarehouseStockRow[] {
  const needle = search.trim().toLowerCase();
  const shown = rows.filter(
    (r) =>
      (!lowOnly || isLowRow(r)) &&
      (!needle || r.productName.toLowerCase().includes(needle) || r.sku.toLowerCase().includes(needle) || (r.barcode ?? '').toLowerCase().includes(needle)),
  );
  const compare: Record<StockSort, (a: WarehouseStockRow, b: WarehouseStockRow) => number> = {
    name: (a, b) => collator.compare(a.productName, b.productName),
    qty: (a, b) => a.qty - b.qty,
    value: (a, b) => Number(lineTotalMinor(a.purchasePrice, a.qty) - lineTotalMinor(b.purchasePrice, b.qty)),
    updated: (a, b) => a.updatedAt.localeCompare(b.updatedAt),
  };
  return shown.sort((a, b) => (ascending ? 1 : -1) * compare[sort](a, b));
}

// One transfer line per positive level, at the level's whole quantity and the purchase price; the form
// splits a packaged product's quantity into packages and loose units that add up to it.
export function moveAllStockLines(rows: readonly Pick<WarehouseStockRow, 'productId' | 'qty' | 'purchasePrice'>[]): InitialLine[] {
  return rows.filter((r) => r.qty > 0).map((r) => ({ productId: r.productId, qty: r.qty, price: r.purchasePrice }));
}
