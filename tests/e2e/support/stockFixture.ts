// Rows the stock screens show, as statements written in one transaction (a page, a running shell or a database
// file), and the steps the stock tests share in Chromium.
import type { Browser, BrowserContext, Page } from 'playwright-core';
import type { BusinessRecord } from '@/db/business';
import { businessDevice } from './businessDevice';
import { eventually } from './eventually';
import { seedInPage, type SeedStatement } from './seedStatements';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

export const STOCK = {
  mainId: 'w-main',
  secondId: 'w-lenina',
  supplierId: 'cp-dvor',
  products: { milk: 'p-milk', juice: 'p-juice', bread: 'p-bread', cheese: 'p-cheese' },
} as const;

export type StockFixture = typeof STOCK;

const PRODUCTS: [id: string, name: string, sku: string, barcode: string, purchase: number, sale: number, minStock: number, pack: [string, string, number] | null][] = [
  [STOCK.products.milk, 'Молоко 3,2% 1 л', 'MLK-1', '4870001000011', 420, 560, 10, null],
  [STOCK.products.juice, 'Сок яблочный 1 л', 'JC-1', '4870001000028', 380, 520, 0, ['Коробка', 'кор', 12]],
  [STOCK.products.bread, 'Хлеб пшеничный', 'BRD-1', '4870001000035', 150, 220, 5, null],
  [STOCK.products.cheese, 'Сыр «Российский»', 'CHS-1', '4870001000042', 2900, 3600, 2, null],
];

interface SeedLine {
  productId: string;
  qty: number;
  price: number;
  packageQty?: number;
  unitQty?: number;
  batchNumber?: string;
  expiresAt?: string;
}

interface SeedDocument {
  id: string;
  type: 'in' | 'out' | 'transfer';
  number: string;
  daysAgo: number;
  warehouseId: string;
  targetWarehouseId?: string;
  counterpartyId?: string;
  note?: string;
  createdBy?: string;
  lines: SeedLine[];
}

// The local calendar date `offset` days from `now`, as YYYY-MM-DD.
function localDay(now: Date, offset: number): string {
  const d = new Date(now);
  d.setDate(d.getDate() + offset);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

function documents(now: Date): SeedDocument[] {
  const { mainId, secondId, supplierId, products } = STOCK;
  const day = (offset: number) => localDay(now, offset);
  return [
    {
      id: 'op-in',
      type: 'in',
      number: 'ПРХ-20261201-0412',
      daysAgo: 3,
      warehouseId: mainId,
      counterpartyId: supplierId,
      note: 'Поставка по договору № 12',
      lines: [
        { productId: products.milk, qty: 24, price: 420, batchNumber: 'M-0412', expiresAt: day(3) },
        { productId: products.juice, qty: 30, packageQty: 2, unitQty: 6, price: 380, batchNumber: 'J-77', expiresAt: day(20) },
        { productId: products.cheese, qty: 1, price: 2900, batchNumber: 'C-5', expiresAt: day(-2) },
        { productId: products.bread, qty: 4, price: 150, batchNumber: 'B-1', expiresAt: day(0) },
      ],
    },
    { id: 'op-out', type: 'out', number: 'РСХ-20261202-0017', daysAgo: 2, warehouseId: mainId, note: 'Продажа: R-000017', createdBy: 'pos', lines: [{ productId: products.milk, qty: 3, price: 560 }] },
    { id: 'op-transfer', type: 'transfer', number: 'ПРМ-20261203-0005', daysAgo: 1, warehouseId: mainId, targetWarehouseId: secondId, lines: [{ productId: products.juice, qty: 12, price: 380 }] },
  ];
}

// What the documents leave in each warehouse, by product.
function levelsAfter(docs: readonly SeedDocument[]): Map<string, Map<string, number>> {
  const levels = new Map<string, Map<string, number>>();
  const add = (warehouseId: string, productId: string, delta: number) => {
    const warehouse = levels.get(warehouseId) ?? new Map<string, number>();
    warehouse.set(productId, (warehouse.get(productId) ?? 0) + delta);
    levels.set(warehouseId, warehouse);
  };
  for (const doc of docs) {
    for (const line of doc.lines) {
      add(doc.warehouseId, line.productId, doc.type === 'in' ? line.qty : -line.qty);
      if (doc.targetWarehouseId) add(doc.targetWarehouseId, line.productId, line.qty);
    }
  }
  return levels;
}

// Two warehouses, a supplier, a buyer and four products (juice packed in boxes of 12); with `withDocuments`, a
// receipt, an issue and a transfer with the levels they leave, batches that expire at different times and an
// open count of the main warehouse with two lines counted.
export function stockSeedStatements(businessId: string, withDocuments: boolean, now: Date = new Date()): SeedStatement[] {
  const at = (daysAgo: number) => new Date(now.getTime() - daysAgo * 86_400_000).toISOString();
  const created = at(5);
  const statements: SeedStatement[] = [
    { sql: 'INSERT INTO warehouses (id, business_id, name, address, is_active, created_at, updated_at) VALUES (?, ?, ?, ?, 1, ?, ?)', values: [STOCK.mainId, businessId, 'Основной склад', 'ул. Абая, 10', created, created] },
    { sql: 'INSERT INTO warehouses (id, business_id, name, address, is_active, created_at, updated_at) VALUES (?, ?, ?, ?, 1, ?, ?)', values: [STOCK.secondId, businessId, 'Магазин на Ленина', null, created, created] },
    { sql: 'INSERT INTO counterparties (id, business_id, kind, name, phone, email, note, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)', values: [STOCK.supplierId, businessId, 'supplier', 'ТОО «Молочный двор»', '+7 701 123 45 67', 'sales@dvor.kz', null, created, created] },
    { sql: 'INSERT INTO counterparties (id, business_id, kind, name, phone, email, note, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)', values: ['cp-uyut', businessId, 'client', 'Кафе «Уют»', null, null, 'Оплата по счёту', created, created] },
    ...PRODUCTS.map(([id, name, sku, barcode, purchase, sale, minStock, pack]) => ({
      sql: 'INSERT INTO products (id, business_id, name, sku, barcode, unit_id, purchase_price, sale_price, min_stock, package_name, package_short_name, package_size, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
      values: [id, businessId, name, sku, barcode, 'unit_pcs', purchase, sale, minStock, pack?.[0] ?? null, pack?.[1] ?? null, pack?.[2] ?? null, created, created],
    })),
  ];
  if (!withDocuments) return statements;

  const docs = documents(now);
  for (const doc of docs) {
    statements.push({
      sql: 'INSERT INTO stock_operations (id, business_id, type, warehouse_id, target_warehouse_id, document_number, counterparty_id, operated_at, note, created_by, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
      values: [doc.id, businessId, doc.type, doc.warehouseId, doc.targetWarehouseId ?? null, doc.number, doc.counterpartyId ?? null, at(doc.daysAgo), doc.note ?? null, doc.createdBy ?? 'owner', at(doc.daysAgo), at(doc.daysAgo)],
    });
    doc.lines.forEach((line, i) =>
      statements.push({
        sql: 'INSERT INTO stock_operation_items (id, operation_id, product_id, qty, package_qty, unit_qty, price, batch_number, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)',
        values: [`${doc.id}-${i + 1}`, doc.id, line.productId, line.qty, line.packageQty ?? null, line.unitQty ?? null, line.price, line.batchNumber ?? null, line.expiresAt ?? null],
      }),
    );
  }
  const levels = levelsAfter(docs);
  for (const [warehouseId, products] of levels) {
    for (const [productId, qty] of products) {
      statements.push({ sql: 'INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)', values: [productId, warehouseId, qty, at(1)] });
    }
  }
  const counted: Record<string, number> = { [STOCK.products.milk]: 20, [STOCK.products.bread]: 4 };
  statements.push({ sql: "INSERT INTO inventory_sessions (id, business_id, warehouse_id, status, note, created_at, updated_at) VALUES (?, ?, ?, 'open', ?, ?, ?)", values: ['inv-1', businessId, STOCK.mainId, 'Пересчёт в конце месяца', at(0), at(0)] });
  PRODUCTS.forEach(([productId], i) =>
    statements.push({
      sql: 'INSERT INTO inventory_lines (id, session_id, product_id, system_qty, counted_qty) VALUES (?, ?, ?, ?, ?)',
      values: [`inv-1-${i + 1}`, 'inv-1', productId, levels.get(STOCK.mainId)?.get(productId) ?? 0, counted[productId] ?? null],
    }),
  );
  return statements;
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

// Writes the stock rows into the page's database; the screen shown meanwhile read before they existed.
export async function seedStock(page: Page, businessId: string, withDocuments: boolean): Promise<StockFixture> {
  await waitForDatabase(page);
  await seedInPage(page, stockSeedStatements(businessId, withDocuments));
  await page.evaluate(async () => (await load('/app/startup/queryClient.ts')).queryClient.invalidateQueries());
  return STOCK;
}

export async function stockLevels(page: Page, warehouseId: string): Promise<Record<string, number>> {
  return page.evaluate(async (warehouseId) => {
    const db = await (await load('/db/handle.ts')).getDb();
    const rows: { productId: string; qty: number }[] = await db.select('SELECT product_id AS productId, qty FROM stock_levels WHERE warehouse_id = ?', [warehouseId]);
    return Object.fromEntries(rows.map((r) => [r.productId, r.qty]));
  }, warehouseId);
}

// A device of the shop with the till and expiry control on.
export function stockDevice(browser: Browser, shop: BusinessRecord): Promise<BrowserContext> {
  return businessDevice(browser, shop, { modules: ['pos', 'expiry_tracking'] });
}

// Opens a screen through the interface's router, without reloading the page (the source server answers some
// paths, "/stock" among them, with a source folder).
export async function openScreen(page: Page, path: string): Promise<void> {
  await page.evaluate(async (path) => (await load('/app/routing/appRouter.ts')).appRouter.navigate(path), path);
}

// The journal of stock documents.
export async function openStock(page: Page): Promise<void> {
  await openScreen(page, '/stock');
  await page.getByRole('heading', { name: 'Операции' }).waitFor();
}

// Chooses a product in a line's picker by typing part of its name.
export async function pickProduct(page: Page, line: number, text: string): Promise<void> {
  const picker = page.getByTestId(`stock-line-${line}`).getByRole('combobox');
  await picker.click();
  await picker.fill(text);
  await page.getByTestId(`stock-line-${line}`).getByRole('option').first().click();
}
