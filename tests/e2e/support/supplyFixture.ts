// The rows the supply screens start from: the stock fixture's warehouses, clients and products without
// documents, an archived warehouse and a second client.
import type { Page } from 'playwright-core';
import { seedInPage, type SeedStatement } from './seedStatements';
import { stockSeedStatements, waitForDatabase } from './stockFixture';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

export function supplySeedStatements(businessId: string): SeedStatement[] {
  const at = '2026-01-01T00:00:00.000Z';
  return [
    ...stockSeedStatements(businessId, false),
    { sql: 'INSERT INTO warehouses (id, business_id, name, is_active, created_at, updated_at) VALUES (?, ?, ?, 0, ?, ?)', values: ['w-old', businessId, 'Закрытый склад', at, at] },
    { sql: "INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) VALUES (?, ?, 'client', ?, ?, ?)", values: ['cp-arman', businessId, 'ИП Арман', at, at] },
  ];
}

export async function seedSupply(page: Page, businessId: string): Promise<void> {
  await waitForDatabase(page);
  await seedInPage(page, supplySeedStatements(businessId));
  await page.evaluate(async () => (await load('/app/startup/queryClient.ts')).queryClient.invalidateQueries());
}

// What the page's database holds: levels of a warehouse by product, and the deliveries by status.
export async function supplyState(page: Page, warehouseId: string): Promise<{ levels: Record<string, number>; schedules: string[] }> {
  return page.evaluate(async (warehouseId) => {
    const db = await (await load('/db/handle.ts')).getDb();
    const levels: { productId: string; qty: number }[] = await db.select('SELECT product_id AS productId, qty FROM stock_levels WHERE warehouse_id = ?', [warehouseId]);
    const schedules: { status: string }[] = await db.select('SELECT status FROM supply_schedules ORDER BY planned_date');
    return { levels: Object.fromEntries(levels.map((r) => [r.productId, r.qty])), schedules: schedules.map((s) => s.status) };
  }, warehouseId);
}
