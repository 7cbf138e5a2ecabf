import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { formatMoney, setCurrentCurrency } from '@/i18n';
import {
  insertBusiness,
  insertCargoOrder,
  insertCounterparty,
  insertProduct,
  insertStockLine,
  insertWarehouse,
  utcDay,
} from '../../../tests/unit/fixtureRows';
import { resetTestDb } from '../../../tests/unit/testDb';
import { searchEverything } from './searchEverything';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const BIZ = 'biz-1';
let db: DbHandle;

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, BIZ);
  await insertBusiness(db, 'biz-other');
  setCurrentCurrency('KZT');
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  useUiStore.setState({ locale: 'ru' });
  vi.useRealTimers();
});

describe('searchEverything', () => {
  it('runs no query for blank text', async () => {
    const select = vi.spyOn(db, 'select');
    await expect(searchEverything(BIZ, '   ')).resolves.toEqual([]);
    expect(select).not.toHaveBeenCalled();
  });

  it('finds each kind in order, limited per query, without archived products or variants', async () => {
    useUiStore.setState({ locale: 'en' });
    for (let i = 1; i <= 8; i++) await insertProduct(db, BIZ, { name: `Milk ${i}`, sku: i === 1 ? 'MLK-1' : '', salePrice: 1234.5 });
    const parent = await insertProduct(db, BIZ, { name: 'Aardvark milk' });
    await insertProduct(db, BIZ, { name: 'A milk variant', parentId: parent });
    await insertProduct(db, BIZ, { name: 'Archived milk', active: false });
    await insertProduct(db, 'biz-other', { name: 'Foreign milk' });
    await insertCounterparty(db, BIZ, { name: 'Milk supplier', kind: 'supplier', phone: '+7 700' });
    await insertCounterparty(db, BIZ, { name: 'Supplier by mail', kind: 'supplier', email: 'milk@farm.test' });
    await insertCounterparty(db, BIZ, { name: 'Milk buyer', kind: 'client' });
    await insertCargoOrder(db, BIZ, { orderNumber: '17', recipientName: 'Milk bar' });
    const wh = await insertWarehouse(db, BIZ);
    const product = await insertProduct(db, BIZ, { name: 'Yoghurt' });
    await insertStockLine(db, BIZ, { type: 'in', warehouseId: wh, productId: product, qty: 5, batchNumber: 'MILK-B1', expiresAt: utcDay(-3) });

    const results = await searchEverything(BIZ, ' milk ');
    expect(results.map((r) => r.type)).toEqual([
      ...Array(6).fill('product'),
      'counterparty',
      'counterparty',
      'counterparty',
      'order',
      'batch',
    ]);
    const [first] = results;
    expect(first).toMatchObject({ title: 'Aardvark milk', subtitle: 'No SKU', meta: formatMoney(0), path: '/products', presearch: 'Aardvark milk' });
    expect(results[1]).toMatchObject({ title: 'Milk 1', subtitle: 'SKU: MLK-1', meta: formatMoney(1234.5) });
    expect(results.slice(6, 9).map((r) => [r.title, r.subtitle, r.meta])).toEqual([
      ['Milk buyer', 'Buyer', ''],
      ['Milk supplier', 'Supplier', '+7 700'],
      ['Supplier by mail', 'Supplier', ''],
    ]);
    expect(results[9]).toMatchObject({ title: 'Order #17', subtitle: 'Milk bar', meta: 'Pending', path: '/cargo', presearch: '17' });
    expect(results[10]).toMatchObject({ title: 'MILK-B1', subtitle: 'Yoghurt', meta: 'Expired 3 d ago', path: '/expiry', presearch: 'MILK-B1' });
    expect(results[10].id).toBe(`batch-MILK-B1-${utcDay(-3)}`);
  });

  it.each([
    ['lower-case Cyrillic', 'кефир'],
    ['upper-case Cyrillic', 'КЕФИР'],
    ['a word inside the name', 'ФЕРМЕРСКИЙ'],
  ])('finds Cyrillic names whatever the case: %s', async (_name, text) => {
    await insertProduct(db, BIZ, { name: 'Кефир фермерский' });
    await insertCounterparty(db, BIZ, { name: 'Кефирный завод', kind: 'supplier' });
    const titles = (await searchEverything(BIZ, text)).map((r) => r.title);
    expect(titles).toContain('Кефир фермерский');
  });

  it('shows a client found only by the CRM query as a CRM client', async () => {
    await insertCounterparty(db, BIZ, { name: 'Anna A', kind: 'supplier', phone: '555-01' });
    await insertCounterparty(db, BIZ, { name: 'Anna B', kind: 'client', phone: '555-02' });
    const results = await searchEverything(BIZ, 'Anna', 1);
    expect(results.map((r) => [r.type, r.title, r.subtitle, r.path])).toEqual([
      ['counterparty', 'Anna A', 'Поставщик', '/counterparties'],
      ['client', 'Anna B', 'Клиент CRM', '/crm'],
    ]);
  });

  it('groups a batch number shared by two products and limits batches to half the limit', async () => {
    const wh = await insertWarehouse(db, BIZ);
    const a = await insertProduct(db, BIZ, { name: 'A' });
    const b = await insertProduct(db, BIZ, { name: 'B' });
    await insertStockLine(db, BIZ, { type: 'in', warehouseId: wh, productId: a, qty: 1, batchNumber: 'LOT-1', expiresAt: utcDay(0) });
    await insertStockLine(db, BIZ, { type: 'in', warehouseId: wh, productId: b, qty: 1, batchNumber: 'LOT-1', expiresAt: utcDay(0) });
    for (let i = 2; i <= 6; i++) {
      await insertStockLine(db, BIZ, { type: 'in', warehouseId: wh, productId: a, qty: 1, batchNumber: `LOT-${i}`, expiresAt: utcDay(i) });
    }
    const batches = (await searchEverything(BIZ, 'LOT')).filter((r) => r.type === 'batch');
    expect(batches.map((r) => [r.title, r.meta])).toEqual([
      ['LOT-1', 'Истекает сегодня'],
      ['LOT-2', 'Осталось 1 дн.'],
      ['LOT-3', 'Осталось 2 дн.'],
    ]);
  });
});

describe('CommandPalette', () => {
  function Where() {
    const location = useLocation();
    return <output data-testid="where">{`${location.pathname}|${(location.state as { presearch?: string } | null)?.presearch ?? ''}`}</output>;
  }

  async function mountPalette(onClose = vi.fn()) {
    const { CommandPalette } = await import('./CommandPalette');
    useBusinessStore.setState({ business: { id: BIZ } as never });
    useDbReadyStore.setState({ dbReady: true });
    render(
      <MemoryRouter initialEntries={['/']}>
        <Routes>
          <Route path="*" element={<><CommandPalette open onClose={onClose} /><Where /></>} />
        </Routes>
      </MemoryRouter>,
    );
    return onClose;
  }

  const type = (text: string) => fireEvent.change(screen.getByRole('combobox'), { target: { value: text } });

  it('searches once, 200 ms after the last key, and opens the chosen result with its presearch', async () => {
    await insertProduct(db, BIZ, { name: 'Kefir' });
    await insertProduct(db, BIZ, { name: 'Kefir light' });
    const search = vi.spyOn(await import('./searchEverything'), 'searchEverything');
    const onClose = await mountPalette();
    vi.useFakeTimers({ shouldAdvanceTime: true });
    type('k');
    type('ke');
    type('kef');
    await act(async () => void vi.advanceTimersByTime(199));
    expect(search).not.toHaveBeenCalled();
    await act(async () => void vi.advanceTimersByTime(1));
    vi.useRealTimers();
    await screen.findByText('Kefir light');
    expect(search).toHaveBeenCalledTimes(1);
    expect(search).toHaveBeenCalledWith(BIZ, 'kef');
    expect(screen.getByText('Товары (2)')).toBeTruthy();
    fireEvent.keyDown(document, { key: 'ArrowDown' });
    fireEvent.keyDown(document, { key: 'ArrowDown' });
    fireEvent.keyDown(document, { key: 'Enter' });
    expect(onClose).toHaveBeenCalled();
    expect(screen.getByTestId('where').textContent).toBe('/products|Kefir light');
  });

  it('never lets an older search overwrite a newer one', async () => {
    const module = await import('./searchEverything');
    const answers: ((value: Awaited<ReturnType<typeof module.searchEverything>>) => void)[] = [];
    vi.spyOn(module, 'searchEverything').mockImplementation(() => new Promise((resolve) => answers.push(resolve)));
    await mountPalette();
    const result = (title: string) => ({ id: title, type: 'product' as const, title, subtitle: '', meta: '', path: '/products', presearch: title });
    type('old');
    await act(() => new Promise((r) => setTimeout(r, 230)));
    type('new');
    await act(() => new Promise((r) => setTimeout(r, 230)));
    expect(answers).toHaveLength(2);
    await act(async () => answers[1]([result('newer')]));
    await act(async () => answers[0]([result('older')]));
    expect(screen.getByText('newer')).toBeTruthy();
    expect(screen.queryByText('older')).toBeNull();
  });

  it('keeps the last list and clears the busy mark when a search fails', async () => {
    const module = await import('./searchEverything');
    const kept = { id: 'p1', type: 'product' as const, title: 'Kept', subtitle: '', meta: '', path: '/products', presearch: 'Kept' };
    vi.spyOn(module, 'searchEverything').mockResolvedValueOnce([kept]).mockRejectedValueOnce(new Error('disk I/O error'));
    await mountPalette();
    type('ke');
    await screen.findByText('Kept');
    type('kep');
    await act(() => new Promise((r) => setTimeout(r, 230)));
    expect(module.searchEverything).toHaveBeenCalledTimes(2);
    expect(screen.getByText('Kept')).toBeTruthy();
    expect(document.querySelector('[data-testid="command-palette"] .animate-spin')).toBeNull();
  });

  it('says nothing was found, and closes on Escape', async () => {
    const onClose = await mountPalette();
    type('zzz');
    await screen.findByText('По запросу «zzz» ничего не найдено');
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
