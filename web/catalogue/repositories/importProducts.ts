import type { Category } from './categoryRepository';
import type { ProductInput } from '../types';
import { createProducts, listTakenProductCodes } from './productRepository';
import { validateProductFields } from '../rules/productValidation';
import { UNIT_TRANSLATIONS } from '../rules/unitTranslations';
import type { Unit } from '../rules/unitLabels';
import type { ImportRow } from '../files/readProductSpreadsheet';

export interface ImportResult {
  row: number;
  name: string;
  status: 'ok' | 'skip' | 'error';
  reason?: string;
}

export interface ImportContext {
  businessId: string;
  categories: readonly Category[];
  units: readonly Unit[];
}

export const IMPORT_BATCH_SIZE = 500;

// Stored (Russian) names and short names first, then those of every interface language, so "kg" is a kilogram.
function unitFinder(units: readonly Unit[]): (text: string) => string {
  const byName = new Map<string, string>();
  const add = (label: string, id: string) => {
    const key = label.toLowerCase();
    if (!byName.has(key)) byName.set(key, id);
  };
  for (const unit of units) {
    add(unit.shortName, unit.id);
    add(unit.name, unit.id);
  }
  for (const names of Object.values(UNIT_TRANSLATIONS)) {
    for (const [id, { name, shortName }] of Object.entries(names)) {
      if (units.some((u) => u.id === id)) {
        add(shortName, id);
        add(name, id);
      }
    }
  }
  return (text) => byName.get(text.toLowerCase()) ?? 'unit_pcs';
}

function categoryFinder(categories: readonly Category[]): (text: string) => string | null {
  const byName = new Map<string, string>();
  for (const category of categories) {
    const key = category.name.toLowerCase();
    if (!byName.has(key)) byName.set(key, category.id);
  }
  return (text) => (text === '' ? null : (byName.get(text.toLowerCase()) ?? null));
}

// Reasons are fixed Russian texts in every interface language.
function rowProblem(row: ImportRow, skus: Set<string>, barcodes: Set<string>): Omit<ImportResult, 'row' | 'name'> | null {
  for (const [value, column] of [[row.purchasePrice, 'Цена закупки'], [row.salePrice, 'Цена продажи'], [row.minStock, 'Мин. остаток']] as const) {
    if (Number.isNaN(value)) return { status: 'error', reason: `«${column}»: не число` };
    if (value < 0) return { status: 'error', reason: `«${column}»: отрицательное число` };
  }
  if (row.salePrice <= 0) return { status: 'error', reason: 'Цена продажи = 0' };
  if (row.sku !== '' && skus.has(row.sku)) return { status: 'skip', reason: `SKU «${row.sku}» уже существует` };
  if (row.barcode !== '' && barcodes.has(row.barcode)) return { status: 'skip', reason: `Штрихкод «${row.barcode}» уже существует` };
  if (validateProductFields({ barcode: row.barcode || null }).length > 0) {
    return { status: 'error', reason: `Штрихкод «${row.barcode}»: неверная контрольная цифра` };
  }
  return null;
}

// Rows are checked against the business's codes and the rows before them, then written in one transaction
// per batch; a failing batch reports its rows with the error and the import goes on with the next one.
export async function importProducts(
  rows: readonly ImportRow[],
  context: ImportContext,
  onProgress?: (done: number, total: number) => void,
): Promise<ImportResult[]> {
  const { skus, barcodes } = await listTakenProductCodes(context.businessId);
  const findUnit = unitFinder(context.units);
  const findCategory = categoryFinder(context.categories);
  const results: ImportResult[] = [];
  for (let start = 0; start < rows.length; start += IMPORT_BATCH_SIZE) {
    const batch: { result: ImportResult; input: ProductInput }[] = [];
    for (const row of rows.slice(start, start + IMPORT_BATCH_SIZE)) {
      const problem = rowProblem(row, skus, barcodes);
      if (problem) {
        results.push({ row: row.row, name: row.name, ...problem });
        continue;
      }
      if (row.sku !== '') skus.add(row.sku);
      if (row.barcode !== '') barcodes.add(row.barcode);
      const result: ImportResult = { row: row.row, name: row.name, status: 'ok' };
      results.push(result);
      batch.push({
        result,
        input: {
          businessId: context.businessId,
          name: row.name,
          sku: row.sku,
          barcode: row.barcode || null,
          description: row.description || null,
          categoryId: findCategory(row.categoryName),
          unitId: findUnit(row.unitShortName),
          purchasePrice: row.purchasePrice,
          salePrice: row.salePrice,
          minStock: row.minStock,
          isActive: true,
        },
      });
    }
    try {
      if (batch.length > 0) await createProducts(batch.map((b) => b.input));
    } catch (error) {
      const reason = error instanceof Error ? error.message : String(error);
      for (const { result } of batch) Object.assign(result, { status: 'error', reason });
    }
    onProgress?.(Math.min(start + IMPORT_BATCH_SIZE, rows.length), rows.length);
  }
  return results;
}
