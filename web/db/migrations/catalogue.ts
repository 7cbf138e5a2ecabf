// Business, units, catalogue, warehouses, stock, inventory, counterparties and custom attributes.
import type { DbHandle } from '../types';

export const V1_CORE = `
CREATE TABLE IF NOT EXISTS businesses (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  type TEXT NOT NULL,
  currency TEXT NOT NULL DEFAULT 'KZT',
  timezone TEXT NOT NULL DEFAULT 'Asia/Almaty',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS categories (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  parent_id TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id)
);
CREATE TABLE IF NOT EXISTS units (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  short_name TEXT NOT NULL
);
INSERT OR IGNORE INTO units (id, name, short_name) VALUES
  ('unit_pcs', 'Штука', 'шт'),
  ('unit_kg', 'Килограмм', 'кг'),
  ('unit_g', 'Грамм', 'г'),
  ('unit_l', 'Литр', 'л'),
  ('unit_m', 'Метр', 'м'),
  ('unit_box', 'Коробка', 'кор'),
  ('unit_pack', 'Упаковка', 'уп');
CREATE TABLE IF NOT EXISTS products (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  sku TEXT NOT NULL DEFAULT '',
  barcode TEXT,
  category_id TEXT,
  unit_id TEXT NOT NULL DEFAULT 'unit_pcs',
  purchase_price REAL NOT NULL DEFAULT 0,
  sale_price REAL NOT NULL DEFAULT 0,
  min_stock REAL NOT NULL DEFAULT 0,
  description TEXT,
  photo_url TEXT,
  is_active INTEGER NOT NULL DEFAULT 1,
  tags TEXT NOT NULL DEFAULT '[]',
  custom_fields TEXT NOT NULL DEFAULT '{}',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id),
  FOREIGN KEY (category_id) REFERENCES categories(id)
);
CREATE INDEX IF NOT EXISTS idx_products_business ON products(business_id);
CREATE INDEX IF NOT EXISTS idx_products_barcode ON products(barcode);
CREATE INDEX IF NOT EXISTS idx_products_sku ON products(sku);
CREATE TABLE IF NOT EXISTS warehouses (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  address TEXT,
  is_active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id)
);
CREATE TABLE IF NOT EXISTS stock_levels (
  product_id TEXT NOT NULL,
  warehouse_id TEXT NOT NULL,
  qty REAL NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (product_id, warehouse_id),
  FOREIGN KEY (product_id) REFERENCES products(id),
  FOREIGN KEY (warehouse_id) REFERENCES warehouses(id)
);
CREATE TABLE IF NOT EXISTS stock_operations (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  type TEXT NOT NULL,
  warehouse_id TEXT NOT NULL,
  target_warehouse_id TEXT,
  document_number TEXT NOT NULL DEFAULT '',
  note TEXT,
  created_by TEXT NOT NULL DEFAULT 'owner',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id),
  FOREIGN KEY (warehouse_id) REFERENCES warehouses(id)
);
CREATE INDEX IF NOT EXISTS idx_ops_business ON stock_operations(business_id);
CREATE INDEX IF NOT EXISTS idx_ops_type ON stock_operations(type);
CREATE INDEX IF NOT EXISTS idx_ops_created_at ON stock_operations(created_at);
CREATE TABLE IF NOT EXISTS stock_operation_items (
  id TEXT PRIMARY KEY,
  operation_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  qty REAL NOT NULL,
  price REAL NOT NULL DEFAULT 0,
  batch_number TEXT,
  expires_at TEXT,
  FOREIGN KEY (operation_id) REFERENCES stock_operations(id),
  FOREIGN KEY (product_id) REFERENCES products(id)
);
CREATE TABLE IF NOT EXISTS counterparties (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  kind TEXT NOT NULL DEFAULT 'supplier',
  name TEXT NOT NULL,
  phone TEXT,
  email TEXT,
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id)
);
CREATE TABLE IF NOT EXISTS inventory_sessions (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  warehouse_id TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'open',
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id),
  FOREIGN KEY (warehouse_id) REFERENCES warehouses(id)
);
CREATE TABLE IF NOT EXISTS inventory_lines (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  system_qty REAL NOT NULL DEFAULT 0,
  counted_qty REAL,
  FOREIGN KEY (session_id) REFERENCES inventory_sessions(id),
  FOREIGN KEY (product_id) REFERENCES products(id)
);
CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)
`;

export const V2_PRODUCT_MEDIA = `
ALTER TABLE products ADD COLUMN images TEXT NOT NULL DEFAULT '[]';
ALTER TABLE products ADD COLUMN video_url TEXT
`;

const CUSTOM_ATTRIBUTES = `
CREATE TABLE IF NOT EXISTS custom_attributes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  title TEXT NOT NULL,
  placeholder TEXT NOT NULL DEFAULT '',
  type TEXT NOT NULL DEFAULT 'text',
  options TEXT,
  required INTEGER NOT NULL DEFAULT 0,
  searchable INTEGER NOT NULL DEFAULT 0,
  modifiable INTEGER NOT NULL DEFAULT 1,
  parent_id INTEGER,
  parent_value TEXT,
  parent_type TEXT,
  group_id INTEGER,
  sort_order INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (group_id) REFERENCES custom_attribute_groups(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_ca_group ON custom_attributes(group_id)
`;

export const V3_CUSTOM_ATTRIBUTES = `
CREATE TABLE IF NOT EXISTS custom_attribute_groups (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  model_id TEXT NOT NULL,
  model TEXT NOT NULL DEFAULT 'product',
  is_required INTEGER NOT NULL DEFAULT 0,
  is_filterable INTEGER NOT NULL DEFAULT 0,
  is_searchable INTEGER NOT NULL DEFAULT 0,
  is_configurable INTEGER NOT NULL DEFAULT 0,
  ui_type TEXT NOT NULL DEFAULT 'default',
  params TEXT,
  sort_order INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_cag_model ON custom_attribute_groups(model_id, model);
${CUSTOM_ATTRIBUTES}
`;

// Repeats the attribute table of version 3 word for word.
export const V4_CUSTOM_ATTRIBUTES_AGAIN = CUSTOM_ATTRIBUTES;

export const V5_OPERATION_COUNTERPARTY = `
ALTER TABLE stock_operations ADD COLUMN counterparty_id TEXT;
ALTER TABLE stock_operations ADD COLUMN operated_at TEXT
`;

export const V6_BUSINESS_ADDRESS = `
ALTER TABLE businesses ADD COLUMN address TEXT
`;

export const V13_PRODUCT_VARIANTS = `
ALTER TABLE products ADD COLUMN parent_id TEXT REFERENCES products(id) ON DELETE CASCADE;
ALTER TABLE products ADD COLUMN variant_label TEXT;
CREATE INDEX IF NOT EXISTS idx_products_parent ON products(parent_id)
`;

export const V16_BUSINESS_SETTINGS = `
CREATE TABLE IF NOT EXISTS business_settings (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  modules TEXT NOT NULL DEFAULT '[]',
  updated_at TEXT NOT NULL
)
`;

export const V20_PRODUCT_PACKAGING = `
ALTER TABLE products ADD COLUMN package_name TEXT;
ALTER TABLE products ADD COLUMN package_short_name TEXT;
ALTER TABLE products ADD COLUMN package_size REAL
`;

export const V21_OPERATION_ITEM_PACKAGING = `
ALTER TABLE stock_operation_items ADD COLUMN package_qty REAL;
ALTER TABLE stock_operation_items ADD COLUMN unit_qty REAL
`;

export const V22_PACKAGING_ENABLED = `
ALTER TABLE business_settings ADD COLUMN packaging_enabled INTEGER NOT NULL DEFAULT 0
`;

export const V23_PACKAGING_UNITS = `
ALTER TABLE business_settings ADD COLUMN packaging_units TEXT NOT NULL DEFAULT '[]'
`;

// Only the settings rows present at this point get packaging on; rows made later take the default 0.
export const V24_PACKAGING_ON_FOR_EXISTING = `
UPDATE business_settings SET packaging_enabled = 1
`;

// The till and the search read a business's active products in name order, a page at a time.
export const V26_ACTIVE_PRODUCTS_BY_NAME = `
CREATE INDEX IF NOT EXISTS idx_products_business_active_name ON products(business_id, is_active, name)
`;

// The start-up repair of dangling category links walks the category ids; the low-stock notice reads the
// products that have a minimum, usually few.
export const V27_PRODUCTS_BY_CATEGORY_AND_MINIMUM = `
CREATE INDEX IF NOT EXISTS idx_products_category ON products(category_id);
CREATE INDEX IF NOT EXISTS idx_products_business_active_minimum ON products(business_id, is_active, min_stock)
`;

// Reports reach a product's lines without SQLite building a transient index over every line; the dashboard and
// the journal read a business's documents by time.
export const V29_REPORT_INDEXES = `
CREATE INDEX IF NOT EXISTS idx_stock_operation_items_product ON stock_operation_items(product_id);
CREATE INDEX IF NOT EXISTS idx_ops_business_created ON stock_operations(business_id, created_at)
`;

// A product's name as a sort key the app computes (this device's own, never synced): the list reads its pages
// in name order from the index. A key is NULL until computed; a name changed by anything but the app (sync, other
// programs) loses its key, so it is computed again.
// Also dropped and built again around keying many products at once, which is faster than keeping them.
export const PRODUCT_NAME_KEY_INDEXES = `
CREATE INDEX IF NOT EXISTS idx_products_business_name_key ON products(business_id, local_name_key, name);
CREATE INDEX IF NOT EXISTS idx_products_without_name_key ON products(local_name_key) WHERE local_name_key IS NULL
`;

export const V32_PRODUCT_NAME_KEYS = `
ALTER TABLE products ADD COLUMN local_name_key TEXT;
${PRODUCT_NAME_KEY_INDEXES}
`;

// A trigger's body holds a ";", so it is one statement of its own.
export async function createStaleNameKeyTrigger(db: DbHandle): Promise<void> {
  await db.execute(`CREATE TRIGGER IF NOT EXISTS products_name_key_stale AFTER UPDATE OF name ON products
    WHEN NEW.name IS NOT OLD.name AND NEW.local_name_key IS OLD.local_name_key
    BEGIN UPDATE products SET local_name_key = NULL WHERE rowid = NEW.rowid; END`);
}
