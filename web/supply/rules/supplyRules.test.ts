import { describe, expect, it } from 'vitest';
import type { Product } from '@/catalogue';
import type { SupplyDebtRow, SupplySchedule } from '../types';
import { filterDebtRows, NO_DEBT_FILTERS, owedTotal, totalReceivable } from './debtRows';
import { customFieldLines, PICKER_LIMIT, pickableProducts } from './productPicker';
import { receivedLines, receiveLinesFrom } from './receiveLines';
import { filterSchedules, moreCount, NO_SCHEDULE_FILTERS, scheduleSections } from './scheduleSections';

const TODAY = '2026-05-10';

function schedule(id: string, plannedDate: string, status: SupplySchedule['status'], counterpartyName = 'Кафе «Уют»', contractName = 'Договор № 1'): SupplySchedule {
  return { id, contractId: 'c', plannedDate, status, note: null, operationId: null, createdAt: '', updatedAt: '', contractName, counterpartyName, counterpartyId: 'cp' };
}

describe('the schedule sections', () => {
  it('put a delivery planned for yesterday under overdue and one for today under upcoming, in the fixed order, empty ones left out', () => {
    const shown = [schedule('done', '2026-05-01', 'completed'), schedule('today', TODAY, 'planned'), schedule('yesterday', '2026-05-09', 'planned')];
    expect(scheduleSections(shown, TODAY).map(({ key, schedules }) => [key, schedules.map((s) => s.id)])).toEqual([
      ['overdue', ['yesterday']],
      ['upcoming', ['today']],
      ['completed', ['done']],
    ]);
  });

  const list = [
    schedule('a', '2026-05-03', 'planned', 'Кафе «Уют»', 'Молоко'),
    schedule('b', '2026-05-10', 'planned', 'ИП Арман', 'Хлеб'),
    schedule('c', '2026-05-12', 'cancelled', 'ИП Арман', 'Сыр'),
  ];
  it.each([
    { name: 'a client name in another case', change: { search: 'арман' }, ids: ['b', 'c'] },
    { name: 'a contract name', change: { search: 'МОЛОКО' }, ids: ['a'] },
    { name: 'a status', change: { status: 'cancelled' as const }, ids: ['c'] },
    { name: 'inclusive date bounds', change: { fromDate: '2026-05-03', toDate: '2026-05-10' }, ids: ['a', 'b'] },
    { name: 'overdue only', change: { overdueOnly: true }, ids: ['a'] },
  ])('filter by $name', ({ change, ids }) => {
    expect(filterSchedules(list, { ...NO_SCHEDULE_FILTERS, ...change }, TODAY).map((s) => s.id)).toEqual(ids);
  });

  it.each([
    [120, 50, 50],
    [120, 100, 20],
    [120, 120, 0],
  ])('of %i filtered with %i shown, "show more" adds %i', (total, shown, more) => {
    expect(moreCount(total, shown)).toBe(more);
  });
});

describe('the debt rows', () => {
  const row = (contractName: string, debt: number, overdueCount = 0): SupplyDebtRow => ({
    contractId: contractName,
    contractName,
    counterpartyId: 'cp',
    counterpartyName: 'Кафе «Уют»',
    totalDelivered: Math.max(debt, 0),
    totalPaid: Math.max(-debt, 0),
    debt,
    overdueCount,
  });
  const rows = [row('owing', 500, 2), row('overpaid', -200), row('cents', 0.1), row('more cents', 0.2)];

  it('total what is owed, overpaid contracts lowering it, in whole cents', () => {
    expect(totalReceivable(rows)).toBe(300.3);
    expect(totalReceivable([row('a', 500), row('b', -200)])).toBe(300);
  });

  it('owed in all counts an overpaid contract as 0', () => {
    expect(owedTotal(rows)).toBe(500.3);
    expect(owedTotal([row('b', -200)])).toBe(0);
  });

  it.each([
    [{ withDebtOnly: true }, ['owing', 'cents', 'more cents']],
    [{ overdueOnly: true }, ['owing']],
    [{ search: 'OVER' }, ['overpaid']],
  ])('filter by %o', (change, names) => {
    expect(filterDebtRows(rows, { ...NO_DEBT_FILTERS, ...change }).map((r) => r.contractName)).toEqual(names);
  });
});

describe('the product picker', () => {
  const product = (id: string, name: string, extra: Partial<Product> = {}) => ({ id, name, sku: '', barcode: null, categoryId: null, purchasePrice: 0, customFields: {}, ...extra }) as Product;
  const products = [
    product('milk', 'Молоко 3,2%', { sku: 'MLK-1', barcode: '4870001', categoryId: 'dairy', customFields: { Жирность: '3,2%', Объём: '1 л', Пусто: '', Страна: 'KZ' } }),
    product('bread', 'Хлеб', { categoryId: 'bakery' }),
  ];
  it.each([
    ['', '', ['milk', 'bread']],
    ['молоко', '', ['milk']],
    ['mlk', '', ['milk']],
    ['4870001', '', ['milk']],
    ['жирность', '', ['milk']],
    ['1 л', '', ['milk']],
    ['', 'bakery', ['bread']],
    ['молоко', 'bakery', []],
  ])('"%s" in category "%s" finds %o', (search, category, ids) => {
    expect(pickableProducts(products, search, category).map((p) => p.id)).toEqual(ids);
  });

  it('lists the first matches only and up to three custom fields that hold something', () => {
    const many = Array.from({ length: PICKER_LIMIT + 5 }, (_, i) => product(`p${i}`, `Товар ${i}`));
    expect(pickableProducts(many, 'товар', '')).toHaveLength(PICKER_LIMIT);
    expect(customFieldLines(products[0])).toEqual(['Жирность: 3,2%', 'Объём: 1 л', 'Страна: KZ']);
  });
});

describe('the receive lines', () => {
  it('start at each minimum and receive those above 0 at the agreed price', () => {
    const lines = receiveLinesFrom([
      { id: 'i1', contractId: 'c', productId: 'milk', agreedPrice: 420, minQty: 5, productName: 'Milk', sku: 'M', unitShortName: 'шт' },
      { id: 'i2', contractId: 'c', productId: 'bread', agreedPrice: 150, minQty: 0.5, productName: 'Bread', sku: 'B', unitShortName: 'кг' },
    ]);
    expect(lines.map((line) => line.qty)).toEqual([5, 0.5]);
    expect(receivedLines([{ ...lines[0], qty: 0 }, lines[1]])).toEqual([{ productId: 'bread', qty: 0.5, price: 150, batchNumber: null, expiresAt: null }]);
  });
});
