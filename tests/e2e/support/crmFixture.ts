// Clients the client screen shows: tags, sales to them, payments, an overdue and a coming reminder, comments and
// an individual price, in a business with one warehouse and two products.
import type { SeedStatement } from './seedStatements';

const NAMES = ['Айгерим Садыкова', 'ТОО «Алма-Строй Инжиниринг Групп»', 'Boris Petrov', 'Кафе «Уют»', 'Мария'];

export function crmSeedStatements(businessId: string, now: Date = new Date()): SeedStatement[] {
  const at = (daysAgo: number) => new Date(now.getTime() - daysAgo * 86_400_000).toISOString();
  const day = (daysAhead: number) => at(-daysAhead).slice(0, 10);
  const s = (sql: string, values: (string | number | null)[]): SeedStatement => ({ sql, values });
  const rows: SeedStatement[] = [
    s('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['w-crm', businessId, 'Основной склад', at(30), at(30)]),
    s('INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', ['p-tea', businessId, 'Чай зелёный 100 г', 'TEA-1', 1200, at(30), at(30)]),
    s('INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', ['p-cup', businessId, 'Пиала керамическая', 'CUP-1', 2500, at(30), at(30)]),
  ];
  NAMES.forEach((name, index) => {
    const id = `cl-${index + 1}`;
    const tags = JSON.stringify(index % 2 ? ['опт'] : ['vip', 'опт']);
    rows.push(
      s("INSERT INTO counterparties (id, business_id, kind, name, phone, email, tags, created_at, updated_at) VALUES (?, ?, 'client', ?, ?, ?, ?, ?, ?)", [
        id, businessId, name, `+7 701 555 0${index} 0${index}`, index === 2 ? 'boris@example.test' : null, tags, at(20), at(20),
      ]),
    );
    if (index === 4) return;
    rows.push(
      s("INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, operated_at, created_at, updated_at) VALUES (?, ?, 'out', 'w-crm', ?, ?, ?, ?)", [`op-${id}`, businessId, id, at(10), at(10), at(10)]),
      s('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)', [`op-${id}-1`, `op-${id}`, 'p-tea', 5 + index, 1200]),
      s('INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, note, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)', [`pay-${id}`, id, businessId, 3000 * (index + 1), day(-5), 'Kaspi', at(5)]),
      s('INSERT INTO client_comments (id, client_id, business_id, body, created_at) VALUES (?, ?, ?, ?, ?)', [`com-${id}`, id, businessId, 'Просил позвонить после обеда', at(3)]),
      s('INSERT INTO client_reminders (id, client_id, business_id, body, due_date, is_done, created_at, updated_at) VALUES (?, ?, ?, ?, ?, 0, ?, ?)', [
        `rem-${id}`, id, businessId, index === 0 ? 'Напомнить об оплате долга' : 'Предложить новую коллекцию', day(index === 0 ? -2 : 7), at(3), at(3),
      ]),
    );
  });
  rows.push(s('INSERT INTO client_prices (id, client_id, business_id, product_id, price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', ['cl-1:p-cup', 'cl-1', businessId, 'p-cup', 2100, at(2), at(2)]));
  return rows;
}
