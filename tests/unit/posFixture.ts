// A migrated test database with one business, two warehouses and a few products, for the till's tests.
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from './testDb';

export const T0 = '2026-01-01T00:00:00.000Z';

export interface FixtureProduct {
  id: string;
  name: string;
  salePrice: number;
  barcode?: string;
  stock?: number;
  isActive?: boolean;
  packageSize?: number;
}

export const FIXTURE_PRODUCTS: FixtureProduct[] = [
  { id: 'milk', name: 'Milk', salePrice: 1.1, barcode: '4600000000011', stock: 10 },
  { id: 'bread', name: 'Bread', salePrice: 2.2, barcode: '4600000000028', stock: 5 },
  { id: 'water', name: 'Water', salePrice: 0.5, barcode: '4600000000035', stock: 48, packageSize: 24 },
  { id: 'old', name: 'Old stock', salePrice: 9, barcode: '4600000000042', isActive: false },
];

export async function seedPosDb(products: FixtureProduct[] = FIXTURE_PRODUCTS): Promise<void> {
  resetTestDb();
  await runMigrations();
  const db = await getDb();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T0, T0]);
  await db.execute(
    "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', ?, ?), ('w2', 'b1', 'Back', ?, ?)",
    [T0, T0, T0, T0],
  );
  for (const p of products) {
    await db.execute(
      "INSERT INTO products (id, business_id, name, sku, barcode, sale_price, purchase_price, is_active, package_name, package_short_name, package_size, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)",
      [
        p.id,
        p.name,
        p.id.toUpperCase(),
        p.barcode ?? null,
        p.salePrice,
        p.isActive === false ? 0 : 1,
        p.packageSize ? 'Pack' : null,
        p.packageSize ? 'pk' : null,
        p.packageSize ?? null,
        T0,
        T0,
      ],
    );
    if (p.stock !== undefined) {
      await db.execute("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, 'w1', ?, ?)", [p.id, p.stock, T0]);
    }
  }
}
