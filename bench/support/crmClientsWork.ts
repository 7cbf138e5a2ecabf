// The client list's workload: 2,000 clients and 100,000 stock documents of two lines (most issued to a client,
// every tenth a receipt, every twentieth an issue without a client), 10,000 payments, 4,000 reminders and 6,000
// comments, as statements that fill an empty migrated database.
import type { SeedStatement } from '../../tests/e2e/support/seedStatements';
import { upTo } from './rowSource';

export const CRM_BENCH = { businessId: 'b1', clients: 2_000, documents: 100_000, today: '2026-06-01' } as const;

const T = '2026-01-01T00:00:00.000Z';

export function crmBenchSeed(): SeedStatement[] {
  const { businessId: b, clients, documents } = CRM_BENCH;
  const s = (sql: string): SeedStatement => ({ sql, values: [] });
  return [
    s(`INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) VALUES ('${b}', 'Shop', 'retail', '${T}', '${T}')`),
    s(`INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', '${b}', 'Main', '${T}', '${T}')`),
    s(`INSERT INTO products (id, business_id, name, sku, created_at, updated_at) VALUES ('p1', '${b}', 'Tea', 'T', '${T}', '${T}'), ('p2', '${b}', 'Cup', 'C', '${T}', '${T}')`),
    s(`${upTo(clients)} INSERT INTO counterparties (id, business_id, kind, name, phone, tags, created_at, updated_at)
       SELECT 'c' || i, '${b}', 'client', 'Client ' || printf('%04d', i), '+7 700 ' || i, CASE WHEN i % 3 THEN '[]' ELSE '["vip"]' END, '${T}', '${T}' FROM n`),
    s(`${upTo(documents)} INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, created_at, updated_at)
       SELECT 'o' || i, '${b}', CASE WHEN i % 10 = 0 THEN 'in' ELSE 'out' END, 'w1', CASE WHEN i % 20 = 5 THEN NULL ELSE 'c' || (i % ${clients}) END, '${T}', '${T}' FROM n`),
    s(`${upTo(documents)} INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price)
       SELECT 'o' || i || '-1', 'o' || i, 'p1', 2, 10.5 FROM n UNION ALL SELECT 'o' || i || '-2', 'o' || i, 'p2', 1, 3.25 FROM n`),
    s(`${upTo(clients * 5)} INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, created_at)
       SELECT 'pay' || i, 'c' || (i % ${clients}), '${b}', 40, '2026-02-01', '${T}' FROM n`),
    s(`${upTo(clients * 2)} INSERT INTO client_reminders (id, client_id, business_id, body, due_date, is_done, created_at, updated_at)
       SELECT 'r' || i, 'c' || (i % ${clients}), '${b}', 'Call', CASE WHEN i % 2 THEN '2026-05-01' ELSE '2026-07-01' END, i % 7 = 0, '${T}', '${T}' FROM n`),
    s(`${upTo(clients * 3)} INSERT INTO client_comments (id, client_id, business_id, body, created_at) SELECT 'm' || i, 'c' || (i % ${clients}), '${b}', 'Note', '${T}' FROM n`),
  ];
}
