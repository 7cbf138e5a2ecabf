import { describe, expect, it } from 'vitest';
import { customDateRange, datePresetRange } from './datePresetRange';
import {
  applyScan,
  buildStockInput,
  chooseProduct,
  emptyLine,
  linesFromInitial,
  type FormProduct,
  type FormState,
} from './stockOperationForm';
import { moveAllStockLines, stockProblem } from './warehouseStock';

const plain: FormProduct = { id: 'p', name: 'Milk', sku: 'M1', barcode: '4600000000001', unitId: 'unit_pcs', purchasePrice: 40, salePrice: 60, minStock: 0 };
const boxed: FormProduct = { ...plain, id: 'b', name: 'Juice', sku: 'J1', barcode: null, packageName: 'Box', packageShortName: 'box', packageSize: 12 };
const products = new Map([plain, boxed].map((p) => [p.id, p]));

const form = (change: Partial<FormState>): FormState => ({
  type: 'in',
  warehouseId: 'w1',
  targetWarehouseId: '',
  counterpartyId: '',
  operatedAt: '2026-03-02T10:15',
  note: '',
  mode: 'delta',
  lines: [],
  ...change,
});
const line = (product: FormProduct, change: Partial<ReturnType<typeof emptyLine>> = {}) => ({ ...chooseProduct(emptyLine(), 'in', product), ...change });

describe('the stock document form', () => {
  it.each([
    ['packages and loose units add up in base units', form({ lines: [line(boxed, { packageQty: '2', unitQty: '3' })] }), [{ productId: 'b', qty: 27, packageQty: 2, unitQty: 3, price: 40 }]],
    ['an empty price posts 0', form({ lines: [line(plain, { qty: '2', price: '' })] }), [{ productId: 'p', qty: 2, price: 0, packageQty: null }]],
    ['a delta of 0 is dropped, −2 is posted', form({ type: 'adjustment', lines: [line(plain, { qty: '0' }), line(plain, { qty: '-2' })] }), [{ qty: -2 }]],
    ['an inventory line equal to stock is kept as a target', form({ type: 'inventory', lines: [line(plain, { qty: '0' })] }), [{ qty: 0 }]],
    ['typed with grouping spaces and a decimal comma', form({ lines: [line(plain, { qty: '1\u00a0250,5', price: '12 400,50' })] }), [{ qty: 1250.5, price: 12400.5 }]],
    ['batch trimmed and expiry kept', form({ lines: [line(plain, { batchNumber: ' B-7 ', expiresAt: '2026-05-01' })] }), [{ batchNumber: 'B-7', expiresAt: '2026-05-01' }]],
  ])('%s', (_name, state, items) => {
    const input = buildStockInput(state, 'biz', products)!;
    expect(input.items).toMatchObject(items);
    expect(input.items).toHaveLength(items.length);
  });

  it('posts targets for absolute adjustments and inventory, and the local date as a UTC instant', () => {
    const input = buildStockInput(form({ type: 'adjustment', mode: 'absolute', lines: [line(plain, { qty: '10' })] }), 'biz', products)!;
    expect(input).toMatchObject({ quantities: 'target', operatedAt: new Date(2026, 2, 2, 10, 15).toISOString(), items: [{ qty: 10 }] });
    expect(buildStockInput(form({ lines: [line(plain)] }), 'biz', products)).not.toHaveProperty('quantities');
  });

  it.each([
    ['no warehouse', form({ warehouseId: '', lines: [line(plain)] })],
    ['a transfer without a target', form({ type: 'transfer', lines: [line(plain)] })],
    ['a transfer to its own warehouse', form({ type: 'transfer', targetWarehouseId: 'w1', lines: [line(plain)] })],
    ['no date', form({ operatedAt: '', lines: [line(plain)] })],
    ['a quantity that is no number', form({ lines: [line(plain, { qty: '1,2,3' })] })],
    ['a price that is no number', form({ lines: [line(plain, { price: 'abc' })] })],
    ['an expiry that is no date', form({ lines: [line(plain, { expiresAt: '2026-13-01' })] })],
    ['a zero receipt', form({ lines: [line(plain, { qty: '0' })] })],
    ['a 25-digit quantity', form({ lines: [line(plain, { qty: '1234567890123456789012345' })] })],
    ['a quantity of a million', form({ type: 'adjustment', lines: [line(plain, { qty: '-1 000 000' })] })],
    ['a quantity finer than thousandths', form({ lines: [line(plain, { qty: '0,0001' })] })],
    ['loose units finer than thousandths', form({ lines: [line(boxed, { packageQty: '1', unitQty: '0,0001' })] })],
    ['packages past a million units', form({ lines: [line(boxed, { packageQty: '90 000', unitQty: '0' })] })],
    ['an infinite quantity', form({ lines: [line(plain, { qty: '1e999' })] })],
    ['a 25-digit price', form({ lines: [line(plain, { price: '9999999999999999999999999' })] })],
  ])('posts nothing with %s', (_name, state) => {
    expect(buildStockInput(state, 'biz', products)).toBeNull();
  });

  it('a scan fills the first line without a product, then appends; an unknown code changes nothing', () => {
    const lines = [line(plain), emptyLine()];
    const filled = applyScan(lines, 'J1', 'in', [plain, boxed])!;
    expect(filled.map((l) => l.productId)).toEqual(['p', 'b']);
    expect(applyScan(filled, '4600000000001', 'in', [plain, boxed])!.map((l) => l.productId)).toEqual(['p', 'b', 'p']);
    expect(applyScan(filled, 'nope', 'in', [plain, boxed])).toBeNull();
  });

  it('move all stock keeps a packaged quantity whole: packages and loose units add up to the level', () => {
    const rows = [
      { productId: 'b', qty: 30.5, purchasePrice: 7 },
      { productId: 'p', qty: 0, purchasePrice: 1 },
    ];
    const lines = linesFromInitial(moveAllStockLines(rows), products);
    expect(lines).toHaveLength(1);
    const input = buildStockInput(form({ type: 'transfer', targetWarehouseId: 'w2', lines }), 'biz', products)!;
    expect(input.items).toMatchObject([{ productId: 'b', qty: 30.5, packageQty: 2, unitQty: 6.5, price: 7 }]);
  });

  it.each([
    [-1, 0, 'negative'],
    [0, 5, 'zero'],
    [5, 5, 'low'],
    [6, 5, null],
    [1, 0, null],
  ])('a level of %d with minimum %d is %s', (qty, minStock, problem) => {
    expect(stockProblem({ qty, minStock })).toBe(problem);
  });
});

describe('date ranges of the journal', () => {
  it('"week" covers today and the six days before from local midnight', () => {
    const range = datePresetRange('week', new Date(2026, 2, 10, 15, 30));
    expect(range).toEqual({ from: new Date(2026, 2, 4).toISOString(), to: new Date(2026, 2, 11).toISOString() });
  });

  it('a custom range of one day covers that whole local day', () => {
    expect(customDateRange('2026-03-02', '2026-03-02')).toEqual({ from: new Date(2026, 2, 2).toISOString(), to: new Date(2026, 2, 3).toISOString() });
    expect(customDateRange('', '2026-03-02')).toEqual({ to: new Date(2026, 2, 3).toISOString() });
  });
});
