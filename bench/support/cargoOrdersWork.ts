// The order list's workload: 20,000 orders of one business over 200 days, in every status and source, two items
// each, 20 drivers and 10 vehicles; one order in twenty carries a delivery proof photo of about 200 KB.
import type { SeedStatement } from '../../tests/e2e/support/seedStatements';
import { upTo } from './rowSource';
import type { CargoOrderFilters } from '@/cargo/types';

export const CARGO_BENCH = { businessId: 'b1', orders: 20_000, withPhoto: 1_000, photoChars: 200_000 } as const;

// The list's default filters, and a Cyrillic search typed in capitals.
export const CARGO_BENCH_CASES: { label: string; filters: CargoOrderFilters }[] = [
  { label: 'default filters (newest 200)', filters: {} },
  { label: 'a Cyrillic search in capitals ("АБАЯ 19")', filters: { search: 'АБАЯ 19' } },
];

const T = '2026-01-01T00:00:00.000Z';

export function cargoBenchSeed(): SeedStatement[] {
  const { businessId: b, orders, photoChars } = CARGO_BENCH;
  const s = (sql: string): SeedStatement => ({ sql, values: [] });
  return [
    s(`${upTo(10)} INSERT INTO cargo_vehicles (id, business_id, name, plate, type, status, created_at, updated_at)
       SELECT 'v' || i, '${b}', 'Газель ' || i, i || ' ABC 02', 'van', 'active', '${T}', '${T}' FROM n`),
    s(`${upTo(20)} INSERT INTO cargo_drivers (id, business_id, name, phone, vehicle_id, status, created_at, updated_at)
       SELECT 'd' || i, '${b}', 'Водитель ' || i, '+7 701 000 00 ' || i, 'v' || (i % 10), 'active', '${T}', '${T}' FROM n`),
    s(`${upTo(orders)} INSERT INTO cargo_orders (id, business_id, order_number, recipient_name, recipient_phone, recipient_address, driver_id, vehicle_id,
         status, shipping_cost, cod_amount, source, proof_photo, created_at, updated_at)
       SELECT 'o' || i, '${b}', 'CRG-' || printf('%05d', i + 1), 'Получатель ' || i, '+7 705 ' || i, 'г. Алматы, ул. Абая ' || i,
         CASE WHEN i % 7 = 0 THEN NULL ELSE 'd' || (i % 20) END, CASE WHEN i % 7 = 0 THEN NULL ELSE 'v' || (i % 10) END,
         CASE i % 7 WHEN 0 THEN 'pending' WHEN 1 THEN 'assigned' WHEN 2 THEN 'picked_up' WHEN 3 THEN 'in_transit' WHEN 4 THEN 'delivered' WHEN 5 THEN 'failed' ELSE 'cancelled' END,
         1500, CASE WHEN i % 3 = 0 THEN 12500 ELSE 0 END, CASE i % 5 WHEN 0 THEN 'customer' WHEN 1 THEN 'shop' ELSE 'manual' END,
         CASE WHEN i % 20 = 0 THEN 'data:image/jpeg;base64,' || substr(hex(randomblob(${photoChars / 2})), 1, ${photoChars}) END,
         strftime('%Y-%m-%dT%H:%M:%fZ', '${T}', '+' || (i * 864) || ' seconds'), '${T}' FROM n`),
    s(`${upTo(orders)} INSERT INTO cargo_order_items (id, order_id, business_id, name, qty, weight_kg)
       SELECT 'i' || i || '-1', 'o' || i, '${b}', 'Коробка', 2, 4.5 FROM n UNION ALL SELECT 'i' || i || '-2', 'o' || i, '${b}', 'Пакет', 1, 1 FROM n`),
  ];
}
