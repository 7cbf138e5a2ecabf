// Supply contracts, customer relations, finance records, point of sale and tax.

export const V7_SUPPLY = `
CREATE TABLE IF NOT EXISTS supply_contracts (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  counterparty_id TEXT NOT NULL,
  name TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'active',
  payment_terms_days INTEGER NOT NULL DEFAULT 14,
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id),
  FOREIGN KEY (counterparty_id) REFERENCES counterparties(id)
);
CREATE INDEX IF NOT EXISTS idx_supply_contracts_business ON supply_contracts(business_id);
CREATE INDEX IF NOT EXISTS idx_supply_contracts_cp ON supply_contracts(counterparty_id);
CREATE TABLE IF NOT EXISTS supply_contract_items (
  id TEXT PRIMARY KEY,
  contract_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  agreed_price REAL NOT NULL DEFAULT 0,
  min_qty REAL NOT NULL DEFAULT 1,
  FOREIGN KEY (contract_id) REFERENCES supply_contracts(id) ON DELETE CASCADE,
  FOREIGN KEY (product_id) REFERENCES products(id)
);
CREATE TABLE IF NOT EXISTS supply_schedules (
  id TEXT PRIMARY KEY,
  contract_id TEXT NOT NULL,
  planned_date TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'planned',
  note TEXT,
  operation_id TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (contract_id) REFERENCES supply_contracts(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_supply_schedules_contract ON supply_schedules(contract_id);
CREATE INDEX IF NOT EXISTS idx_supply_schedules_date ON supply_schedules(planned_date);
CREATE TABLE IF NOT EXISTS supply_payments (
  id TEXT PRIMARY KEY,
  contract_id TEXT NOT NULL,
  amount REAL NOT NULL,
  paid_at TEXT NOT NULL,
  note TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (contract_id) REFERENCES supply_contracts(id) ON DELETE CASCADE
)
`;

export const V8_SUPPLY_INDEXES = `
CREATE INDEX IF NOT EXISTS idx_supply_schedules_contract_date_status ON supply_schedules(contract_id, planned_date, status);
CREATE INDEX IF NOT EXISTS idx_supply_contracts_business_status ON supply_contracts(business_id, status);
CREATE INDEX IF NOT EXISTS idx_supply_payments_contract_paid_at ON supply_payments(contract_id, paid_at)
`;

export const V9_CLIENT_RELATIONS = `
ALTER TABLE counterparties ADD COLUMN tags TEXT NOT NULL DEFAULT '[]';
CREATE TABLE IF NOT EXISTS client_comments (
  id TEXT PRIMARY KEY,
  client_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  body TEXT NOT NULL,
  created_by TEXT NOT NULL DEFAULT 'owner',
  created_at TEXT NOT NULL,
  FOREIGN KEY (client_id) REFERENCES counterparties(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_client_comments_client ON client_comments(client_id);
CREATE TABLE IF NOT EXISTS client_reminders (
  id TEXT PRIMARY KEY,
  client_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  body TEXT NOT NULL,
  due_date TEXT NOT NULL,
  is_done INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (client_id) REFERENCES counterparties(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_client_reminders_client ON client_reminders(client_id);
CREATE INDEX IF NOT EXISTS idx_client_reminders_due ON client_reminders(due_date, is_done);
CREATE TABLE IF NOT EXISTS client_prices (
  id TEXT PRIMARY KEY,
  client_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  price REAL NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE(client_id, product_id),
  FOREIGN KEY (client_id) REFERENCES counterparties(id) ON DELETE CASCADE,
  FOREIGN KEY (product_id) REFERENCES products(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_client_prices_client ON client_prices(client_id);
CREATE TABLE IF NOT EXISTS client_payments (
  id TEXT PRIMARY KEY,
  client_id TEXT NOT NULL,
  business_id TEXT NOT NULL,
  amount REAL NOT NULL,
  paid_at TEXT NOT NULL,
  note TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (client_id) REFERENCES counterparties(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_client_payments_client ON client_payments(client_id)
`;

export const V10_FINANCE = `
CREATE TABLE IF NOT EXISTS finance_transactions (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  type TEXT NOT NULL CHECK(type IN ('income','expense')),
  category TEXT NOT NULL DEFAULT 'other',
  amount REAL NOT NULL CHECK(amount > 0),
  date TEXT NOT NULL,
  description TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_finance_tx_business ON finance_transactions(business_id, date DESC);
CREATE INDEX IF NOT EXISTS idx_finance_tx_type ON finance_transactions(business_id, type, date DESC)
`;

export const V11_POINT_OF_SALE = `
CREATE TABLE IF NOT EXISTS pos_sessions (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  warehouse_id TEXT NOT NULL,
  cashier_name TEXT NOT NULL DEFAULT 'Кассир',
  status TEXT NOT NULL DEFAULT 'open' CHECK(status IN ('open','closed')),
  opening_cash REAL NOT NULL DEFAULT 0,
  closing_cash REAL,
  opened_at TEXT NOT NULL,
  closed_at TEXT,
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (warehouse_id) REFERENCES warehouses(id)
);
CREATE INDEX IF NOT EXISTS idx_pos_sessions_biz ON pos_sessions(business_id, status);
CREATE TABLE IF NOT EXISTS pos_receipts (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  session_id TEXT NOT NULL,
  warehouse_id TEXT NOT NULL,
  receipt_number TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'sale' CHECK(type IN ('sale','return')),
  payment_method TEXT NOT NULL DEFAULT 'cash' CHECK(payment_method IN ('cash','card','mixed')),
  counterparty_id TEXT,
  subtotal REAL NOT NULL DEFAULT 0,
  discount_amount REAL NOT NULL DEFAULT 0,
  total REAL NOT NULL DEFAULT 0,
  cash_given REAL,
  change_given REAL,
  note TEXT,
  return_for_id TEXT,
  stock_operation_id TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES pos_sessions(id),
  FOREIGN KEY (warehouse_id) REFERENCES warehouses(id)
);
CREATE INDEX IF NOT EXISTS idx_pos_receipts_session ON pos_receipts(session_id, created_at DESC);
CREATE INDEX IF NOT EXISTS idx_pos_receipts_business ON pos_receipts(business_id, created_at DESC);
CREATE TABLE IF NOT EXISTS pos_receipt_items (
  id TEXT PRIMARY KEY,
  receipt_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  product_name TEXT NOT NULL,
  sku TEXT NOT NULL DEFAULT '',
  qty REAL NOT NULL,
  price REAL NOT NULL,
  discount_pct REAL NOT NULL DEFAULT 0,
  line_total REAL NOT NULL,
  FOREIGN KEY (receipt_id) REFERENCES pos_receipts(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS idx_pos_receipt_items ON pos_receipt_items(receipt_id)
`;

export const V18_TAX = `
CREATE TABLE IF NOT EXISTS tax_settings (
  business_id TEXT PRIMARY KEY,
  regime TEXT NOT NULL DEFAULT 'vat_income',
  vat_rate REAL NOT NULL DEFAULT 0,
  vat_inclusive INTEGER NOT NULL DEFAULT 1,
  income_tax_rate REAL NOT NULL DEFAULT 0,
  simplified_rate REAL NOT NULL DEFAULT 0,
  tax_base TEXT NOT NULL DEFAULT 'revenue',
  period_type TEXT NOT NULL DEFAULT 'monthly',
  preset_key TEXT,
  notes TEXT,
  updated_at TEXT NOT NULL DEFAULT (datetime('now')),
  FOREIGN KEY (business_id) REFERENCES businesses(id)
);
CREATE TABLE IF NOT EXISTS tax_periods (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  revenue REAL NOT NULL DEFAULT 0,
  cost_of_goods REAL NOT NULL DEFAULT 0,
  profit REAL NOT NULL DEFAULT 0,
  vat_amount REAL NOT NULL DEFAULT 0,
  income_tax_amount REAL NOT NULL DEFAULT 0,
  total_tax REAL NOT NULL DEFAULT 0,
  override_total REAL,
  status TEXT NOT NULL DEFAULT 'draft',
  notes TEXT,
  calculated_at TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id)
);
CREATE INDEX IF NOT EXISTS idx_tax_periods_business_date ON tax_periods(business_id, start_date DESC)
`;

export const V25_RECEIPT_ITEM_PACKAGING = `
ALTER TABLE pos_receipt_items ADD COLUMN package_name TEXT;
ALTER TABLE pos_receipt_items ADD COLUMN package_short_name TEXT;
ALTER TABLE pos_receipt_items ADD COLUMN package_size REAL
`;

// A contract's figures read its items and the lines of its deliveries' receipts by their parent.
export const V28_SUPPLY_FIGURES = `
CREATE INDEX IF NOT EXISTS idx_supply_contract_items_contract ON supply_contract_items(contract_id);
CREATE INDEX IF NOT EXISTS idx_stock_operation_items_operation ON stock_operation_items(operation_id)
`;

// Finance and the tax periods read a business's sales documents by the day of their operation (its creation when
// it has none): a period, or the months of the trend, is a range of this index instead of all history.
export const V31_SALES_BY_DAY = `
CREATE INDEX IF NOT EXISTS idx_ops_business_type_day ON stock_operations(business_id, type, date(COALESCE(operated_at, created_at)))
`;

// A sale checks its drawn number is free among all the business's receipts: by key, not by walking them.
export const V33_RECEIPT_NUMBERS = `
CREATE INDEX IF NOT EXISTS idx_pos_receipts_number ON pos_receipts(business_id, receipt_number)
`;
