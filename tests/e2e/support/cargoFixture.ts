// Cargo rows the cargo screens show: drivers, vehicles and an order in every status, with items and history.
import type { SeedStatement } from './seedStatements';

export const CARGO = {
  drivers: { erlan: 'd-erlan', aliya: 'd-aliya', off: 'd-off' },
  vehicles: { gazelle: 'v-gazelle', truck: 'v-truck' },
} as const;

const STATUSES = ['pending', 'assigned', 'picked_up', 'in_transit', 'delivered', 'failed', 'cancelled'] as const;
const RECIPIENTS = ['Айгерим Садыкова', 'ТОО «Алма-Строй»', 'Ержан Бекович Нурмагамбетов', 'Dana White', 'Кафе «Уют»', 'Мария', 'Пётр Иванов'];

export function cargoSeedStatements(businessId: string, now: Date = new Date()): SeedStatement[] {
  const at = (minutesAgo: number) => new Date(now.getTime() - minutesAgo * 60_000).toISOString();
  // The delivered order is today's also in the first hour of a day.
  const sinceMidnight = (now.getTime() - new Date(now.getFullYear(), now.getMonth(), now.getDate()).getTime()) / 60_000;
  const s = (sql: string, values: (string | number | null)[]): SeedStatement => ({ sql, values });
  const { drivers, vehicles } = CARGO;
  const rows: SeedStatement[] = [
    s('INSERT INTO cargo_vehicles (id, business_id, name, plate, type, capacity_kg, status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)', [vehicles.gazelle, businessId, 'Газель белая', '123 ABC 02', 'van', 1500, 'active', at(900), at(900)]),
    s('INSERT INTO cargo_vehicles (id, business_id, name, plate, type, capacity_kg, status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)', [vehicles.truck, businessId, 'Isuzu NQR', '777 KZ 02', 'truck', null, 'maintenance', at(900), at(900)]),
    s('INSERT INTO cargo_drivers (id, business_id, name, phone, license_number, vehicle_id, status, rating, total_deliveries, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)', [drivers.erlan, businessId, 'Ерлан Жумабаев', '+7 701 111 22 33', 'KZ123456', vehicles.gazelle, 'on_delivery', 4.8, 132, at(900), at(900)]),
    s('INSERT INTO cargo_drivers (id, business_id, name, phone, license_number, vehicle_id, status, rating, total_deliveries, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)', [drivers.aliya, businessId, 'Алия Серикова', '+7 702 444 55 66', null, null, 'active', 5, 12, at(900), at(900)]),
    s('INSERT INTO cargo_drivers (id, business_id, name, phone, license_number, vehicle_id, status, rating, total_deliveries, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)', [drivers.off, businessId, 'Уволен Уволенов', null, null, null, 'inactive', 3.5, 40, at(900), at(900)]),
  ];
  STATUSES.forEach((status, index) => {
    const id = `o-${status}`;
    const driver = status === 'pending' ? null : drivers.erlan;
    const source = index === 0 ? 'customer' : 'manual';
    rows.push(
      s(
        `INSERT INTO cargo_orders (id, business_id, order_number, recipient_name, recipient_phone, recipient_address, pickup_address, driver_id, vehicle_id, status,
           shipping_cost, cod_amount, weight_kg, notes, source, recipient_lat, recipient_lng, created_at, updated_at, picked_up_at, delivered_at)
         VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)`,
        [
          id, businessId, `CRG-00${index + 1}`, RECIPIENTS[index], '+7 705 000 00 0' + index, `г. Алматы, ул. Абая ${10 + index}, кв. ${index + 3}`, index % 2 ? 'Склад на Райымбека 221' : null,
          driver, driver ? vehicles.gazelle : null, status, 1500 + index * 250, index % 3 === 0 ? 12500 : 0, index % 2 ? 12.5 : null, index === 1 ? 'Позвонить за час' : null, source,
          index % 2 ? 43.2389 + index / 1000 : null, index % 2 ? 76.8897 + index / 1000 : null, at(600 - index * 60), at(600 - index * 60),
          ['picked_up', 'in_transit', 'delivered'].includes(status) ? at(300) : null, status === 'delivered' ? at(Math.min(60, sinceMidnight)) : null,
        ],
      ),
      s('INSERT INTO cargo_status_history (id, order_id, business_id, status, notes, created_at) VALUES (?, ?, ?, ?, ?, ?)', [`h-${status}-1`, id, businessId, driver ? 'assigned' : 'pending', 'Заказ создан', at(600 - index * 60)]),
      s('INSERT INTO cargo_order_items (id, order_id, business_id, name, qty, weight_kg) VALUES (?, ?, ?, ?, ?, ?)', [`i-${status}-1`, id, businessId, 'Коробка с посудой', 2, 4.5]),
    );
    if (status !== 'pending' && status !== 'assigned') {
      rows.push(s('INSERT INTO cargo_status_history (id, order_id, business_id, status, notes, created_at) VALUES (?, ?, ?, ?, ?, ?)', [`h-${status}-2`, id, businessId, status, status === 'failed' ? 'Получатель не отвечает' : status === 'cancelled' ? 'Клиент отказался' : null, at(120)]));
    }
  });
  return rows;
}
