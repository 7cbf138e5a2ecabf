// The till's fixture (business b1, warehouses w1 and w2, products milk, bread, water and the archived "old")
// with two clients and a supplier, for the supply tests.
import { getDb } from './testDb';
import { seedPosDb, T0 } from './posFixture';

export async function seedSupplyDb(): Promise<void> {
  await seedPosDb();
  const db = await getDb();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b2', 'Other', 'retail', ?, ?)", [T0, T0]);
  await db.execute(
    `INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) VALUES
     ('alfa', 'b1', 'client', 'Alfa LLC', ?1, ?1), ('beta', 'b1', 'client', 'Beta LLC', ?1, ?1),
     ('vendor', 'b1', 'supplier', 'Vendor', ?1, ?1), ('foreign', 'b2', 'client', 'Foreign', ?1, ?1)`,
    [T0],
  );
}

// Stock lines of the receipts the test database holds, in order of the product.
export async function receiptLines(operationId: string): Promise<{ product_id: string; qty: number; price: number }[]> {
  return (await getDb()).select('SELECT product_id, qty, price FROM stock_operation_items WHERE operation_id = ? ORDER BY product_id', [operationId]);
}
