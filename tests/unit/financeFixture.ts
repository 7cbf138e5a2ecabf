// One business's sales documents of every type, manual records and client payments around March 2026, for the
// finance figures. Times are UTC instants; a zone five hours east of UTC sees 2026-02-28T20:00Z as 01:00 on March 1.
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from './testDb';

const T0 = '2026-01-01T00:00:00.000Z';

type Line = [productId: string, qty: number, price: number];
interface Operation {
  id: string;
  business?: string;
  type: 'in' | 'out' | 'transfer' | 'adjustment' | 'inventory';
  warehouse: string;
  client?: string;
  operatedAt: string | null;
  createdAt?: string;
  lines: Line[];
}

export const FINANCE_OPERATIONS: Operation[] = [
  { id: 'sale-anna', type: 'out', warehouse: 'main', client: 'anna', operatedAt: '2026-03-10T10:00:00.000Z', lines: [['milk', 10, 1.1], ['bread', 2, 2.5]] },
  { id: 'sale-no-time', type: 'out', warehouse: 'back', operatedAt: null, createdAt: '2026-03-31T23:30:00.000Z', lines: [['old', 1, 9]] },
  { id: 'sale-east-dawn', type: 'out', warehouse: 'main', client: 'boris', operatedAt: '2026-02-28T20:00:00.000Z', lines: [['milk', 5, 1.2]] },
  { id: 'sale-vera', type: 'out', warehouse: 'main', client: 'vera', operatedAt: '2026-02-15T12:00:00.000Z', lines: [['bread', 12, 2.5]] },
  { id: 'sale-april', type: 'out', warehouse: 'main', client: 'anna', operatedAt: '2026-04-01T00:00:00.000Z', lines: [['bread', 1, 2.5]] },
  { id: 'receipt', type: 'in', warehouse: 'main', client: 'supplier', operatedAt: '2026-03-05T09:00:00.000Z', lines: [['idle', 100, 0.5]] },
  { id: 'transfer', type: 'transfer', warehouse: 'main', operatedAt: '2026-03-06T09:00:00.000Z', lines: [['milk', 3, 1.1]] },
  { id: 'adjustment', type: 'adjustment', warehouse: 'main', operatedAt: '2026-03-07T09:00:00.000Z', lines: [['milk', -2, 1.1]] },
  { id: 'count', type: 'inventory', warehouse: 'main', operatedAt: '2026-03-08T09:00:00.000Z', lines: [['bread', 4, 2.5]] },
  { id: 'other-business', business: 'b2', type: 'out', warehouse: 'elsewhere', operatedAt: '2026-03-10T10:00:00.000Z', lines: [['foreign', 100, 10]] },
];

export async function seedFinanceDb(): Promise<void> {
  resetTestDb();
  await runMigrations();
  const db = await getDb();
  const run = (sql: string, values: (string | number | null)[]) => db.execute(sql, values);
  for (const id of ['b1', 'b2']) await run("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, ?, 'retail', ?, ?)", [id, id, T0, T0]);
  for (const [id, business, name, active] of [['main', 'b1', 'Main', 1], ['back', 'b1', 'Back room', 0], ['elsewhere', 'b2', 'Elsewhere', 1]] as const) {
    await run('INSERT INTO warehouses (id, business_id, name, is_active, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)', [id, business, name, active, T0, T0]);
  }
  const products = [
    ['milk', 'b1', 'Milk', 'MLK', 0.6, 1],
    ['bread', 'b1', 'Bread', 'BRD', 1.5, 1],
    ['old', 'b1', 'Old stock', '', 5, 0],
    ['idle', 'b1', 'Idle', 'IDL', 0.5, 1],
    ['foreign', 'b2', 'Foreign', 'FRN', 1, 1],
  ] as const;
  for (const [id, business, name, sku, purchase, active] of products) {
    await run('INSERT INTO products (id, business_id, name, sku, sale_price, purchase_price, is_active, created_at, updated_at) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)', [
      id, business, name, sku, purchase, active, T0, T0,
    ]);
  }
  const counterparties = [
    ['anna', 'client', 'Anna', '+7 700 000 0001'],
    ['boris', 'client', 'Boris', null],
    ['vera', 'client', 'Vera', ''],
    ['supplier', 'supplier', 'Supplier', null],
  ] as const;
  for (const [id, kind, name, phone] of counterparties) {
    await run("INSERT INTO counterparties (id, business_id, kind, name, phone, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?, ?, ?)", [id, kind, name, phone, T0, T0]);
  }
  for (const op of FINANCE_OPERATIONS) {
    const created = op.createdAt ?? op.operatedAt ?? T0;
    await run(
      'INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, operated_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
      [op.id, op.business ?? 'b1', op.type, op.warehouse, op.client ?? null, op.operatedAt, created, created],
    );
    for (const [i, [product, qty, price]] of op.lines.entries()) {
      await run('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)', [`${op.id}-${i}`, op.id, product, qty, price]);
    }
  }
  const records = [
    ['service', 'b1', 'income', 'service', 100, '2026-03-15'],
    ['rent', 'b1', 'expense', 'rent', 40, '2026-03-31'],
    ['april-rent', 'b1', 'expense', 'rent', 7, '2026-04-02'],
    ['january', 'b1', 'income', 'other_income', 50, '2026-01-20'],
    ['foreign', 'b2', 'income', 'sales', 999, '2026-03-15'],
  ] as const;
  for (const [id, business, type, category, amount, date] of records) {
    await run('INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)', [
      id, business, type, category, amount, date, T0, T0,
    ]);
  }
  const payments = [
    ['anna-last-day', 'anna', 10, '2026-03-31T18:00:00.000Z'],
    ['anna-january', 'anna', 3, '2026-01-05T10:00:00.000Z'],
    ['boris', 'boris', 20, '2026-02-10T10:00:00.000Z'],
  ] as const;
  for (const [id, client, amount, paidAt] of payments) {
    await run("INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, created_at) VALUES (?, ?, 'b1', ?, ?, ?)", [id, client, amount, paidAt, paidAt]);
  }
}
