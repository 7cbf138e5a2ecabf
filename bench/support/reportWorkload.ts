// The reports benchmarks' fixture and work: 10,000 products, 100,000 stock documents over a year and 1,000,000
// lines, written by set statements (the same text for the engine in Node, the shell's page and Chromium's), and
// the report calls timed on it.
import { getAbcAnalysis } from '@/reports/repositories/abcAnalysis';
import { getDashboardStats, getPeriodStats, listRecentOperations, listTopProducts } from '@/reports/repositories/dashboardQueries';
import { listLowStockProducts } from '@/reports/repositories/lowStockProducts';
import { getMovementTotals, listMovementRows } from '@/reports/repositories/movementRows';
import { getDashboardRange } from '@/reports/rules/dashboardRange';

export const FIXTURE = { products: 10_000, documents: 100_000, linesPerDocument: 10, warehouses: 5, days: 365 } as const;
const T = '2025-01-01T00:00:00.000Z';
const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;

// Documents spread evenly over the year before `now`, newest last; every third one a receipt.
// Plain texts and numbers, so the same list also serves the file written by the sqlite3 tool.
export function fixtureStatements(now: number): { sql: string; values: (string | number)[] }[] {
  const { products, documents, linesPerDocument, warehouses, days } = FIXTURE;
  const step = (days * 86_400_000) / documents;
  return [
    { sql: "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", values: [T, T] },
    { sql: `${series(warehouses)} INSERT INTO warehouses (id, business_id, name, created_at, updated_at) SELECT 'w' || i, 'b1', 'Warehouse ' || i, ?, ? FROM n`, values: [T, T] },
    {
      sql: `${series(products)} INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, min_stock, created_at, updated_at)
            SELECT 'p' || i, 'b1', 'Product ' || printf('%05d', i), 'SKU-' || i, (i % 500) + 0.5, (i % 500) + 1.25, CASE WHEN i % 7 = 0 THEN 50 ELSE 0 END, ?, ? FROM n`,
      values: [T, T],
    },
    { sql: `${series(products)} INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT 'p' || i, 'w' || (i % ${warehouses}), (i * 13) % 97, ? FROM n`, values: [T] },
    {
      sql: `${series(documents)} INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_at, updated_at)
            SELECT 'o' || i, 'b1', CASE WHEN i % 3 = 0 THEN 'in' ELSE 'out' END, 'w' || (i % ${warehouses}), 'DOC-' || i, at, at
            FROM (SELECT i, strftime('%Y-%m-%dT%H:%M:%fZ', (? - (${documents} - i) * ${step}) / 1000.0, 'unixepoch') AS at FROM n)`,
      values: [now],
    },
    {
      sql: `${series(documents * linesPerDocument)} INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price)
            SELECT 'o' || d || '-' || l, 'o' || d, 'p' || p, (l % 4) + 0.5, (p % 500) + 1.25
            FROM (SELECT d, l, (d * 7 + l * 131) % ${products} AS p FROM (SELECT i / ${linesPerDocument} AS d, i % ${linesPerDocument} AS l FROM n))`,
      values: [],
    },
  ];
}

// Each report statement through its repository, and the dashboard's whole set for a period.
export function dashboardSet(period: 'month' | 'all'): Promise<unknown[]> {
  const range = getDashboardRange(period);
  return Promise.all([getDashboardStats('b1'), getPeriodStats('b1', range), listRecentOperations('b1', 8, range), listTopProducts('b1', 5, range)]);
}

export const REPORT_CASES: Readonly<Record<string, () => Promise<unknown>>> = {
  'dashboard stats': () => getDashboardStats('b1'),
  'period figures, month': () => getPeriodStats('b1', getDashboardRange('month')),
  'period figures, all': () => getPeriodStats('b1', getDashboardRange('all')),
  'recent operations, month': () => listRecentOperations('b1', 8, getDashboardRange('month')),
  'recent operations, all': () => listRecentOperations('b1', 8, getDashboardRange('all')),
  'top products, month': () => listTopProducts('b1', 5, getDashboardRange('month')),
  'top products, all': () => listTopProducts('b1', 5, getDashboardRange('all')),
  'movement rows, no filter': () => listMovementRows('b1'),
  'movement totals, no filter': () => getMovementTotals('b1'),
  'movement rows, one product': () => listMovementRows('b1', { productId: 'p42' }),
  'low stock': () => listLowStockProducts('b1'),
  ABC: () => getAbcAnalysis('b1'),
  "the dashboard's whole set, month": () => dashboardSet('month'),
  "the dashboard's whole set, all": () => dashboardSet('all'),
};
