// A warehouse and products for the till's end-to-end tests.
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
