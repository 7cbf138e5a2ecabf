// Billiard club: tables, tariffs, timed sessions and reservations.
import type { DbHandle } from '../types';

export const V14_BILLIARD = `
CREATE TABLE IF NOT EXISTS billiard_tables (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'standard',
  status TEXT NOT NULL DEFAULT 'idle',
  light_is_on INTEGER NOT NULL DEFAULT 0,
  light_driver TEXT,
  light_config TEXT,
  sort_order INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_billiard_tables_biz ON billiard_tables(business_id);
CREATE TABLE IF NOT EXISTS billiard_tariffs (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  rate_per_hour REAL NOT NULL,
  time_from TEXT,
  time_to TEXT,
  days TEXT NOT NULL DEFAULT '[0,1,2,3,4,5,6]',
  is_default INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1,
  sort_order INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_billiard_tariffs_biz ON billiard_tariffs(business_id);
CREATE TABLE IF NOT EXISTS billiard_sessions (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  table_id TEXT NOT NULL,
  tariff_id TEXT,
  started_at TEXT NOT NULL,
  ended_at TEXT,
  duration_minutes INTEGER,
  rate_per_hour REAL NOT NULL,
  amount REAL,
  payment_method TEXT,
  counterparty_id TEXT,
  note TEXT,
  finance_transaction_id TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (table_id) REFERENCES billiard_tables(id)
);
CREATE INDEX IF NOT EXISTS idx_billiard_sessions_biz ON billiard_sessions(business_id, started_at);
CREATE INDEX IF NOT EXISTS idx_billiard_sessions_table ON billiard_sessions(table_id, ended_at);
CREATE TABLE IF NOT EXISTS billiard_reservations (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  table_id TEXT NOT NULL,
  client_name TEXT NOT NULL,
  client_phone TEXT,
  reserved_from TEXT NOT NULL,
  reserved_until TEXT NOT NULL,
  tariff_id TEXT,
  status TEXT NOT NULL DEFAULT 'pending',
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (table_id) REFERENCES billiard_tables(id)
);
CREATE INDEX IF NOT EXISTS idx_billiard_reservations_biz ON billiard_reservations(business_id, reserved_from);
CREATE INDEX IF NOT EXISTS idx_billiard_reservations_table ON billiard_reservations(table_id, reserved_from)
`;

// The first form's table goes by dropFirstFormTariffs before this script runs.
export const V15_TIMED_TARIFFS = `
CREATE TABLE IF NOT EXISTS billiard_tariffs (
  id TEXT PRIMARY KEY,
  business_id TEXT NOT NULL,
  name TEXT NOT NULL,
  duration_minutes INTEGER NOT NULL DEFAULT 60,
  price REAL NOT NULL DEFAULT 0,
  sort_order INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (business_id) REFERENCES businesses(id) ON DELETE CASCADE
);
ALTER TABLE billiard_sessions ADD COLUMN scheduled_end_at TEXT;
ALTER TABLE billiard_sessions ADD COLUMN is_unlimited INTEGER NOT NULL DEFAULT 0
`;

// Drops the hourly-rate tariffs table (with its rows and index) only while it still has that form, so a
// re-run of the migration after a failure keeps the tariffs entered since.
export async function dropFirstFormTariffs(db: DbHandle): Promise<void> {
  const columns = await db.select<{ name: string }>("SELECT name FROM pragma_table_info('billiard_tariffs')");
  if (columns.some((column) => column.name === 'rate_per_hour')) {
    await db.execute('DROP TABLE IF EXISTS billiard_tariffs');
  }
}
