// Finance rows for the finance screen's tests: sales of the last months (a loss in one), manual records and a
// client's payment, over the stock fixture's products, warehouses and counterparties.
import { STOCK, stockSeedStatements } from './stockFixture';
import type { SeedStatement } from './seedStatements';

const localDay = (d: Date) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;

export function financeSeedStatements(businessId: string, now: Date = new Date()): SeedStatement[] {
  const statements = stockSeedStatements(businessId, true, now);
  const monthsAgo = (months: number, day = 10) => new Date(now.getFullYear(), now.getMonth() - months, day, 12);
  const { products } = STOCK;
  const sales: [months: number, productId: string, qty: number, price: number, client: string | null][] = [
    [5, products.cheese, 6, 3600, null],
    [4, products.milk, 120, 560, 'cp-uyut'],
    [3, products.juice, 80, 520, null],
    [2, products.bread, 40, 220, 'cp-uyut'],
    [1, products.cheese, 14, 3600, 'cp-uyut'],
    [0, products.milk, 35, 560, null],
  ];
  sales.forEach(([months, productId, qty, price, client], i) => {
    const at = monthsAgo(months, months === 0 ? Math.max(1, now.getDate() - 1) : 10).toISOString();
    statements.push(
      {
        sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, counterparty_id, operated_at, created_at, updated_at) VALUES (?, ?, 'out', ?, ?, ?, ?, ?, ?)",
        values: [`fin-sale-${i}`, businessId, i % 2 ? STOCK.secondId : STOCK.mainId, `РСХ-9${i}`, client, at, at, at],
      },
      { sql: 'INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)', values: [`fin-sale-${i}-1`, `fin-sale-${i}`, productId, qty, price] },
    );
  });
  const records: [id: string, type: string, category: string, amount: number, day: Date, description: string | null][] = [
    ['fin-rent', 'expense', 'rent', 180_000, monthsAgo(3, 5), 'Аренда торгового зала за месяц'],
    ['fin-salary', 'expense', 'salary', 240_000, monthsAgo(1, 25), null],
    ['fin-service', 'income', 'service', 35_000, monthsAgo(0, 1), 'Доставка заказа кафе'],
    ['fin-marketing', 'expense', 'marketing', 12_500.5, monthsAgo(0, 1), 'Листовки'],
    ['fin-unknown', 'income', 'grant', 50_000, monthsAgo(2, 3), null],
  ];
  for (const [id, type, category, amount, day, description] of records) {
    const at = day.toISOString();
    statements.push({
      sql: 'INSERT INTO finance_transactions (id, business_id, type, category, amount, date, description, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)',
      values: [id, businessId, type, category, amount, localDay(day), description, at, at],
    });
  }
  statements.push({
    sql: 'INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, created_at) VALUES (?, ?, ?, ?, ?, ?)',
    values: ['fin-pay', 'cp-uyut', businessId, 50_000, now.toISOString(), now.toISOString()],
  });
  return statements;
}
