// A warehouse and products for the till's end-to-end tests.
import { compositeEntityId } from '@/account/sync/compositeId';
import type { IncomingOperation } from '../../fake-sync-server/opLog';
import type { SeedStatement } from './seedStatements';

export const POS_WAREHOUSE = { id: 'w-till', name: 'Торговый зал' };

export const POS_PRODUCTS = [
  { id: 'p-milk', name: 'Молоко 3,2% 1 л', sku: 'MLK-1', barcode: '4600000000011', price: 89.9, stock: 20 },
  { id: 'p-bread', name: 'Хлеб бородинский', sku: 'BRD-2', barcode: '4600000000028', price: 60.5, stock: 10 },
  { id: 'p-water', name: 'Вода питьевая 0,5 л', sku: 'WTR-3', barcode: '4600000000035', price: 35, stock: 0, packageSize: 12 },
];

export function posSeedStatements(businessId: string): SeedStatement[] {
  const at = '2026-01-01T00:00:00.000Z';
  return [
    { sql: 'INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', values: [POS_WAREHOUSE.id, businessId, POS_WAREHOUSE.name, at, at] },
    ...POS_PRODUCTS.flatMap((p) => [
      {
        sql: 'INSERT INTO products (id, business_id, name, sku, barcode, sale_price, package_name, package_short_name, package_size, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
        values: [p.id, businessId, p.name, p.sku, p.barcode, p.price, p.packageSize ? 'Упаковка' : null, p.packageSize ? 'уп.' : null, p.packageSize ?? null, at, at],
      },
      { sql: 'INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)', values: [p.id, POS_WAREHOUSE.id, p.stock, at] },
    ]),
  ];
}

// The same rows as another device's pushed operations, for the fake sync server's log.
export function posSeedOperations(businessId: string): IncomingOperation[] {
  const at = '2026-01-01T00:00:00.000Z';
  const upsert = (entity: string, entityId: string, payload: Record<string, unknown>) => ({
    opId: `seed-${entity}-${entityId}`,
    entity,
    entityId,
    operation: 'upsert',
    payload,
    clientTs: at,
  });
  return [
    upsert('warehouses', POS_WAREHOUSE.id, { id: POS_WAREHOUSE.id, business_id: businessId, name: POS_WAREHOUSE.name, created_at: at, updated_at: at }),
    ...POS_PRODUCTS.map((p) =>
      upsert('products', p.id, {
        id: p.id,
        business_id: businessId,
        name: p.name,
        sku: p.sku,
        barcode: p.barcode,
        sale_price: p.price,
        package_name: p.packageSize ? 'Упаковка' : null,
        package_short_name: p.packageSize ? 'уп.' : null,
        package_size: p.packageSize ?? null,
        created_at: at,
        updated_at: at,
      }),
    ),
    ...POS_PRODUCTS.map((p) =>
      upsert('stock_levels', compositeEntityId(p.id, POS_WAREHOUSE.id), { product_id: p.id, warehouse_id: POS_WAREHOUSE.id, qty: p.stock, updated_at: at }),
    ),
  ];
}
