// Rows the stock screens show, written in the page through the interface's own modules (source server's
// module loader), so each device gets them in its own database.
import type { Page } from 'playwright-core';
import { eventually } from './eventually';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

export interface StockFixture {
  mainId: string;
  secondId: string;
  supplierId: string;
  products: Record<'milk' | 'juice' | 'bread' | 'cheese', string>;
}

// Until the page's database holds every migration (a busy machine can take many seconds).
export async function waitForDatabase(page: Page): Promise<void> {
  const migrated = () =>
    page.evaluate(async () => {
      if (!(await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady) return false;
      const { SCHEMA_MIGRATIONS } = await load('/db/migrations/list.ts');
      const db = await (await load('/db/handle.ts')).getDb();
      const [row] = await db.select('SELECT MAX(version) AS v FROM schema_version');
      return row.v === SCHEMA_MIGRATIONS.at(-1).version;
    });
  await eventually(async () => {
    if (!(await migrated())) throw new Error('the database is not migrated yet');
  }, 120_000);
}

// Two warehouses, a supplier and four products (juice packed in boxes of 12); with `documents`, a receipt,
// an issue and batches that expire at different times, and an open count.
export async function seedStock(page: Page, businessId: string, documents: boolean): Promise<StockFixture> {
  await waitForDatabase(page);
  return page.evaluate(
    async ({ businessId, documents }) => {
      const db = await (await load('/db/handle.ts')).getDb();
      const stock = await load('/stock/index.ts');
      const main = await stock.createWarehouse({ businessId, name: 'Основной склад', address: 'ул. Абая, 10', isActive: true });
      const second = await stock.createWarehouse({ businessId, name: 'Магазин на Ленина', address: null, isActive: true });
      const supplierId = await stock.createCounterparty({ businessId, kind: 'supplier', name: 'ТОО «Молочный двор»', phone: '+7 701 123 45 67', email: 'sales@dvor.kz' });
      await stock.createCounterparty({ businessId, kind: 'client', name: 'Кафе «Уют»', note: 'Оплата по счёту' });
      const now = new Date().toISOString();
      const product = async (id: string, name: string, sku: string, barcode: string, purchase: number, sale: number, minStock: number, pack: [string, string, number] | null) => {
        await db.execute(
          'INSERT INTO products (id, business_id, name, sku, barcode, unit_id, purchase_price, sale_price, min_stock, package_name, package_short_name, package_size, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
          [id, businessId, name, sku, barcode, 'unit_pcs', purchase, sale, minStock, pack?.[0] ?? null, pack?.[1] ?? null, pack?.[2] ?? null, now, now],
        );
        return id;
      };
      const products = {
        milk: await product('p-milk', 'Молоко 3,2% 1 л', 'MLK-1', '4870001000011', 420, 560, 10, null),
        juice: await product('p-juice', 'Сок яблочный 1 л', 'JC-1', '4870001000028', 380, 520, 0, ['Коробка', 'кор', 12]),
        bread: await product('p-bread', 'Хлеб пшеничный', 'BRD-1', '4870001000035', 150, 220, 5, null),
        cheese: await product('p-cheese', 'Сыр «Российский»', 'CHS-1', '4870001000042', 2900, 3600, 2, null),
      };
      if (documents) {
        const day = (offset: number) => {
          const d = new Date();
          d.setDate(d.getDate() + offset);
          return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
        };
        await stock.createStockOperation({
          businessId,
          type: 'in',
          warehouseId: main.id,
          counterpartyId: supplierId,
          note: 'Поставка по договору № 12',
          items: [
            { productId: products.milk, qty: 24, price: 420, batchNumber: 'M-0412', expiresAt: day(3) },
            { productId: products.juice, qty: 30, packageQty: 2, unitQty: 6, price: 380, batchNumber: 'J-77', expiresAt: day(20) },
            { productId: products.cheese, qty: 1, price: 2900, batchNumber: 'C-5', expiresAt: day(-2) },
            { productId: products.bread, qty: 4, price: 150, batchNumber: 'B-1', expiresAt: day(0) },
          ],
        });
        await stock.createStockOperation({ businessId, type: 'out', warehouseId: main.id, note: 'Продажа: R-000017', createdBy: 'pos', items: [{ productId: products.milk, qty: 3, price: 560 }] });
        await stock.createStockOperation({ businessId, type: 'transfer', warehouseId: main.id, targetWarehouseId: second.id, items: [{ productId: products.juice, qty: 12, price: 380 }] });
        const session = await stock.createInventorySession(businessId, main.id, 'Пересчёт в конце месяца');
        const lines = await stock.listInventoryLines(session);
        await stock.setInventoryCount(lines.find((l: { productId: string }) => l.productId === products.milk).id, 20);
        await stock.setInventoryCount(lines.find((l: { productId: string }) => l.productId === products.bread).id, 4);
      }
      // The screen shown meanwhile cached what it read before these rows existed.
      await (await load('/app/startup/queryClient.ts')).queryClient.invalidateQueries();
      return { mainId: main.id, secondId: second.id, supplierId, products };
    },
    { businessId, documents },
  );
}

export async function stockLevels(page: Page, warehouseId: string): Promise<Record<string, number>> {
  return page.evaluate(async (warehouseId) => {
    const db = await (await load('/db/handle.ts')).getDb();
    const rows: { productId: string; qty: number }[] = await db.select('SELECT product_id AS productId, qty FROM stock_levels WHERE warehouse_id = ?', [warehouseId]);
    return Object.fromEntries(rows.map((r) => [r.productId, r.qty]));
  }, warehouseId);
}
