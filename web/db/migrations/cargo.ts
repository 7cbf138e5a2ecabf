// Cargo and delivery: vehicles, drivers, orders, their items and status history, maintenance.

export const V12_CARGO = `
CREATE TABLE IF NOT EXISTS cargo_vehicles (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  plate TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'van' CHECK(type IN ('van','truck','motorcycle','other')),
  capacity_kg REAL,
  status TEXT NOT NULL DEFAULT 'active' CHECK(status IN ('active','maintenance','inactive')),
  notes TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_cargo_vehicles_biz ON cargo_vehicles(business_id);
CREATE TABLE IF NOT EXISTS cargo_drivers (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  phone TEXT,
  license_number TEXT,
  vehicle_id TEXT,
  status TEXT NOT NULL DEFAULT 'active' CHECK(status IN ('active','inactive','on_delivery')),
  rating REAL NOT NULL DEFAULT 5.0,
  total_deliveries INTEGER NOT NULL DEFAULT 0,
  notes TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (vehicle_id) REFERENCES cargo_vehicles(id) ON DELETE SET NULL
);
CREATE INDEX IF NOT EXISTS idx_cargo_drivers_biz ON cargo_drivers(business_id);
CREATE TABLE IF NOT EXISTS cargo_orders (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  order_number TEXT NOT NULL,
  recipient_name TEXT NOT NULL,
  recipient_phone TEXT,
  recipient_address TEXT NOT NULL,
  pickup_address TEXT,
  driver_id TEXT,
  vehicle_id TEXT,
  status TEXT NOT NULL DEFAULT 'pending' CHECK(status IN ('pending','assigned','picked_up','in_transit','delivered','failed','cancelled')),
  shipping_cost REAL NOT NULL DEFAULT 0,
  cod_amount REAL NOT NULL DEFAULT 0,
  weight_kg REAL,
  notes TEXT,
  delivery_note TEXT,
  proof_photo TEXT,
  scheduled_at TEXT,
  picked_up_at TEXT,
  delivered_at TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (driver_id) REFERENCES cargo_drivers(id) ON DELETE SET NULL,
  FOREIGN KEY (vehicle_id) REFERENCES cargo_vehicles(id) ON DELETE SET NULL
);
CREATE INDEX IF NOT EXISTS idx_cargo_orders_biz ON cargo_orders(business_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_cargo_orders_status ON cargo_orders(business_id, status);
CREATE INDEX IF NOT EXISTS idx_cargo_orders_driver ON cargo_orders(driver_id);
CREATE TABLE IF NOT EXISTS cargo_order_items (
  id TEXT PRIMARY KEY,
  order_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  product_id TEXT,
  name TEXT NOT NULL,
  qty REAL NOT NULL DEFAULT 1,
  weight_kg REAL,
  notes TEXT,
  FOREIGN KEY (order_id) REFERENCES cargo_orders(id) ON DELETE CASCADE,
  FOREIGN KEY (product_id) REFERENCES products(id) ON DELETE SET NULL
);
CREATE INDEX IF NOT EXISTS idx_cargo_items_order ON cargo_order_items(order_id);
CREATE TABLE IF NOT EXISTS cargo_status_history (
  id TEXT PRIMARY KEY,
  order_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  status TEXT NOT NULL,
  notes TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (order_id) REFERENCES cargo_orders(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_cargo_status_order ON cargo_status_history(order_id);
CREATE TABLE IF NOT EXISTS cargo_maintenance (
  id TEXT PRIMARY KEY,
  vehicle_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'other' CHECK(type IN ('oil_change','tire','inspection','repair','fuel','other')),
  description TEXT,
  cost REAL NOT NULL DEFAULT 0,
  mileage INTEGER,
  service_date TEXT NOT NULL,
  next_service_date TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (vehicle_id) REFERENCES cargo_vehicles(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_cargo_maint_vehicle ON cargo_maintenance(vehicle_id)
`;

export const V17_RECIPIENT_LOCATION = `
ALTER TABLE cargo_orders ADD COLUMN recipient_lat REAL;
ALTER TABLE cargo_orders ADD COLUMN recipient_lng REAL
`;

export const V19_ORDER_SOURCE = `
ALTER TABLE cargo_orders ADD COLUMN source TEXT NOT NULL DEFAULT 'manual';
ALTER TABLE cargo_orders ADD COLUMN counterparty_id TEXT
`;
