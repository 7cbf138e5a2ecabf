import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import type { DbHandle } from '../types';
import { SCHEMA_MIGRATIONS } from './list';
import { applyMigration, applyMigrationScript, LATEST_SCHEMA_VERSION, runMigrations } from './runner';
import { EXPECTED_SCHEMA } from './schema.fixture';

type ColumnInfo = { name: string; type: string; notnull: number; dflt_value: string | null; pk: number };
type ForeignKeyInfo = { table: string; from: string; to: string; on_delete: string };

let db: DbHandle;

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
});

afterEach(() => {
  vi.restoreAllMocks();
});

async function migrateUpTo(handle: DbHandle, version: number): Promise<void> {
  await handle.execute('CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)');
  for (const migration of SCHEMA_MIGRATIONS.filter((entry) => entry.version <= version)) {
    await applyMigration(handle, migration);
  }
}

// Records every statement the database is given from now on.
function recordStatements(handle: DbHandle): string[] {
  const statements: string[] = [];
  const { select, execute } = handle;
  vi.spyOn(handle, 'select').mockImplementation((sql, values) => {
    statements.push(sql);
    return select(sql, values);
  });
  vi.spyOn(handle, 'execute').mockImplementation((sql, values) => {
    statements.push(sql);
    return execute(sql, values);
  });
  return statements;
}

const userTables = async () =>
  (
    await db.select<{ name: string }>(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
    )
  ).map((row) => row.name);

const userIndexes = async () =>
  (
    await db.select<{ name: string }>(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' ORDER BY name",
    )
  ).map((row) => row.name);

function expectedColumn([name, type, constraints]: [string, string, string], primaryKey: string[]) {
  const fallback = constraints.match(/DEFAULT (\(.*\)|'[^']*'|\S+)/)?.[1] ?? null;
  return {
    name,
    type,
    notnull: /NOT NULL/.test(constraints) ? 1 : 0,
    dflt_value: fallback?.startsWith('(') ? fallback.slice(1, -1) : fallback,
    pk: /PRIMARY KEY/.test(constraints) ? 1 : primaryKey.indexOf(name) + 1,
  };
}

function expectedForeignKeys(table: string): ForeignKeyInfo[] {
  const { columns, constraints } = EXPECTED_SCHEMA[table];
  const references = [
    ...columns.map(([name, , text]) => `FOREIGN KEY (${name}) ${text}`),
    ...constraints,
  ].flatMap((text) => {
    const match = text.match(/FOREIGN KEY \((\w+)\) REFERENCES (\w+)\((\w+)\)(?: ON DELETE (SET NULL|CASCADE))?/);
    return match ? [{ from: match[1], table: match[2], to: match[3], on_delete: match[4] ?? 'NO ACTION' }] : [];
  });
  return references.sort((a, b) => a.from.localeCompare(b.from));
}

describe('a fresh database', () => {
  beforeEach(async () => {
    await runMigrations();
  });

  it('has the 42 tables, the 54 indexes, the seven units and versions 1 to 33', async () => {
    expect(await userTables()).toEqual(Object.keys(EXPECTED_SCHEMA).sort());
    expect(await userTables()).toHaveLength(42);
    const indexes = Object.values(EXPECTED_SCHEMA).flatMap((table) => table.indexes.map(([name]) => name));
    expect(await userIndexes()).toEqual(indexes.sort());
    expect(indexes).toHaveLength(54);
    expect(await db.select('SELECT id, name, short_name FROM units ORDER BY rowid')).toEqual([
      { id: 'unit_pcs', name: 'Штука', short_name: 'шт' },
      { id: 'unit_kg', name: 'Килограмм', short_name: 'кг' },
      { id: 'unit_g', name: 'Грамм', short_name: 'г' },
      { id: 'unit_l', name: 'Литр', short_name: 'л' },
      { id: 'unit_m', name: 'Метр', short_name: 'м' },
      { id: 'unit_box', name: 'Коробка', short_name: 'кор' },
      { id: 'unit_pack', name: 'Упаковка', short_name: 'уп' },
    ]);
    const versions = await db.select<{ version: number }>('SELECT version FROM schema_version ORDER BY version');
    expect(versions.map((row) => row.version)).toEqual(SCHEMA_MIGRATIONS.map((entry) => entry.version));
    expect(versions).toHaveLength(33);
  });

  // The start skips the migrations' scripts at the latest version: a migration added without raising it would
  // never run on an existing file.
  it('knows the last migration as the latest version and brings a database behind it up to it', async () => {
    expect(LATEST_SCHEMA_VERSION).toBe(SCHEMA_MIGRATIONS.at(-1)!.version);
    await migrateUpTo(db, LATEST_SCHEMA_VERSION - 1);
    await runMigrations();
    const [row] = await db.select<{ version: number }>('SELECT MAX(version) AS version FROM schema_version');
    expect(row.version).toBe(LATEST_SCHEMA_VERSION);
  });

  it.each(Object.keys(EXPECTED_SCHEMA))('%s has every column in order with its type, default and keys', async (table) => {
    const { columns, constraints } = EXPECTED_SCHEMA[table];
    const primaryKey = constraints
      .map((text) => text.match(/^PRIMARY KEY \((.*)\)$/)?.[1])
      .filter((list): list is string => list !== undefined)
      .flatMap((list) => list.split(', '));
    const actual = await db.select<ColumnInfo>(`SELECT name, type, "notnull", dflt_value, pk FROM pragma_table_info('${table}')`);
    expect(actual).toEqual(columns.map((column) => expectedColumn(column, primaryKey)));

    const foreignKeys = await db.select<ForeignKeyInfo>(
      `SELECT "table", "from", "to", on_delete FROM pragma_foreign_key_list('${table}') ORDER BY "from"`,
    );
    expect(foreignKeys).toEqual(expectedForeignKeys(table));

    const [{ sql }] = await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE name = ?", [table]);
    const checks = columns.flatMap(([, , text]) => text.match(/CHECK\(.*\)/g) ?? []);
    for (const check of checks) expect(sql).toContain(check);
    expect(sql.split('CHECK(').length - 1).toBe(checks.length);
    expect(sql.includes('AUTOINCREMENT')).toBe(columns.some(([, , text]) => text.includes('AUTOINCREMENT')));
  });

  it.each(Object.entries(EXPECTED_SCHEMA).flatMap(([table, { indexes }]) => indexes.map((index) => [table, ...index])))(
    // An expression key has no column name.
    '%s is indexed by %s on (%s)',
    async (table, name, columns) => {
      const [{ tbl_name }] = await db.select<{ tbl_name: string }>('SELECT tbl_name FROM sqlite_master WHERE name = ?', [name]);
      expect(tbl_name).toBe(table);
      const keys = await db.select<{ name: string; desc: number }>(
        `SELECT name, "desc" FROM pragma_index_xinfo('${name}') WHERE "key" = 1 ORDER BY seqno`,
      );
      expect(keys.map((key) => (key.desc ? `${key.name} DESC` : (key.name ?? 'expression'))).join(', ')).toBe(columns);
    },
  );

  it('keeps one price per client and product', async () => {
    const unique = await db.select<{ name: string }>(
      "SELECT ii.name FROM pragma_index_list('client_prices') il, pragma_index_info(il.name) ii WHERE il.origin = 'u'",
    );
    expect(unique.map((row) => row.name)).toEqual(['client_id', 'product_id']);
  });

  it('lists the products columns in their order', async () => {
    const columns = await db.select<{ name: string }>("SELECT name FROM pragma_table_info('products')");
    expect(columns.map((column) => column.name).join(' ')).toBe(
      'id business_id name sku barcode category_id unit_id purchase_price sale_price min_stock description photo_url ' +
        'is_active tags custom_fields created_at updated_at images video_url parent_id variant_label ' +
        'package_name package_short_name package_size local_name_key',
    );
  });

  it('has billiard_tariffs in its second form and without an index', async () => {
    const columns = await db.select<{ name: string }>("SELECT name FROM pragma_table_info('billiard_tariffs')");
    expect(columns.map((column) => column.name)).toEqual([
      'id', 'business_id', 'name', 'duration_minutes', 'price', 'sort_order', 'created_at', 'updated_at',
    ]);
    expect(await db.select("SELECT name FROM pragma_index_list('billiard_tariffs') WHERE origin = 'c'")).toEqual([]);
  });

  it.each([
    ['finance_transactions', "INSERT INTO finance_transactions (id, business_id, type, amount, date, created_at, updated_at) VALUES ('f', 'b', 'income', 0, 'd', 't', 't')"],
    ['finance_transactions', "INSERT INTO finance_transactions (id, business_id, type, amount, date, created_at, updated_at) VALUES ('f', 'b', 'gift', 5, 'd', 't', 't')"],
    ['cargo_orders', "INSERT INTO cargo_orders (id, business_id, order_number, recipient_name, recipient_address, status, created_at, updated_at) VALUES ('o', 'b', '1', 'r', 'a', 'lost', 't', 't')"],
  ])('refuses a row against the checks of %s', async (_table, statement) => {
    await expect(db.execute(statement)).rejects.toThrow(/CHECK constraint failed/);
  });
});

describe('runMigrations on an existing database', () => {
  it('reads the version alone when nothing is pending, and creates its table first only on a new file', async () => {
    await runMigrations();
    const statements = recordStatements(db);
    await runMigrations();
    expect(statements).toEqual(['SELECT MAX(version) as version FROM schema_version']);
    resetTestDb();
    const fresh = recordStatements(await getDb());
    await runMigrations();
    expect(fresh.slice(0, 2)).toEqual(['SELECT MAX(version) as version FROM schema_version', 'CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)']);
  });

  it('applies only the versions above the highest recorded one, never a lower missing one', async () => {
    await migrateUpTo(db, 10);
    await applyMigration(db, SCHEMA_MIGRATIONS[11]);
    const statements = recordStatements(db);
    // Version 25 extends a point-of-sale table that the skipped version 11 would have made.
    await expect(runMigrations()).rejects.toThrow(/no such table: pos_receipt_items/);
    expect(statements.some((sql) => sql.includes('pos_sessions'))).toBe(false);
    expect(statements.filter((sql) => sql.startsWith('INSERT OR REPLACE INTO schema_version'))).toHaveLength(12);
    const versions = await db.select<{ version: number }>('SELECT version FROM schema_version ORDER BY version');
    expect(versions.map((row) => row.version)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24]);
  });

  it('switches packaging on for the settings rows of a database at version 21, not for later ones', async () => {
    await migrateUpTo(db, 21);
    await db.execute("INSERT INTO business_settings (id, business_id, updated_at) VALUES ('b1', 'b1', 't')");
    await runMigrations();
    await db.execute("INSERT INTO business_settings (id, business_id, updated_at) VALUES ('b2', 'b2', 't')");
    expect(await db.select('SELECT id, packaging_enabled, packaging_units FROM business_settings ORDER BY id')).toEqual([
      { id: 'b1', packaging_enabled: 1, packaging_units: '[]' },
      { id: 'b2', packaging_enabled: 0, packaging_units: '[]' },
    ]);
  });

  it('skips the columns of a business_settings table created before its migration, with two warnings', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await migrateUpTo(db, 15);
    await db.execute(
      "CREATE TABLE business_settings (id TEXT PRIMARY KEY, business_id TEXT NOT NULL, modules TEXT NOT NULL DEFAULT '[]', updated_at TEXT NOT NULL, packaging_enabled INTEGER NOT NULL DEFAULT 0, packaging_units TEXT NOT NULL DEFAULT '[]')",
    );
    await db.execute("INSERT INTO business_settings (id, business_id, updated_at) VALUES ('b1', 'b1', 't')");
    await runMigrations();
    expect(warn.mock.calls).toEqual([
      ['[migrations] column already exists, skipping:', 'ALTER TABLE business_settings ADD COLUMN packaging_enabled INTEGER NOT NULL DEFA'],
      ['[migrations] column already exists, skipping:', "ALTER TABLE business_settings ADD COLUMN packaging_units TEXT NOT NULL DEFAULT '"],
    ]);
    expect(await db.select('SELECT packaging_enabled FROM business_settings')).toEqual([{ packaging_enabled: 1 }]);
    expect(await db.select('SELECT MAX(version) AS v FROM schema_version')).toEqual([{ v: 33 }]);
  });

  it('leaves a failed migration unrecorded and runs it again from its first statement', async () => {
    await migrateUpTo(db, 11);
    // cargo_orders in the way with another shape makes its first index fail
    await db.execute('CREATE TABLE cargo_orders (id TEXT PRIMARY KEY)');
    await expect(runMigrations()).rejects.toThrow(/no such column: business_id/);
    expect(await db.select("SELECT name FROM sqlite_master WHERE name IN ('cargo_vehicles', 'cargo_drivers') ORDER BY name")).toHaveLength(2);
    expect(await db.select('SELECT MAX(version) AS v FROM schema_version')).toEqual([{ v: 11 }]);
    await db.execute('DROP TABLE cargo_orders');
    await runMigrations();
    expect(await db.select('SELECT MAX(version) AS v FROM schema_version')).toEqual([{ v: 33 }]);
  });

  it('drops billiard_tariffs only in its first form, so a re-run keeps tariffs entered since', async () => {
    await migrateUpTo(db, 14);
    await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b', 'B', 'retail', 't', 't')");
    await db.execute("INSERT INTO billiard_tariffs (id, business_id, name, rate_per_hour, created_at, updated_at) VALUES ('old', 'b', 'Hour', 10, 't', 't')");
    await applyMigration(db, SCHEMA_MIGRATIONS[14]);
    expect(await db.select('SELECT id FROM billiard_tariffs')).toEqual([]);
    await db.execute("INSERT INTO billiard_tariffs (id, business_id, name, created_at, updated_at) VALUES ('new', 'b', 'Hour', 't', 't')");
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await applyMigration(db, SCHEMA_MIGRATIONS[14]);
    expect(await db.select('SELECT id FROM billiard_tariffs')).toEqual([{ id: 'new' }]);
  });

  it("gives a database at version 31 the products' name keys, missing until computed, and drops a key when a name changes", async () => {
    await migrateUpTo(db, 31);
    await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b', 'B', 'retail', 't', 't')");
    await db.execute("INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES ('p', 'b', 'Чай', 't', 't')");
    await runMigrations();
    expect(await db.select('SELECT name, local_name_key FROM products')).toEqual([{ name: 'Чай', local_name_key: null }]);
    await db.execute("UPDATE products SET local_name_key = 'k'");
    await db.execute("UPDATE products SET name = 'Кофе'");
    expect(await db.select('SELECT local_name_key FROM products')).toEqual([{ local_name_key: null }]);
  });
});

describe('applyMigrationScript', () => {
  it.each([
    ['a repeated column outside an ALTER', 'CREATE TABLE t (a TEXT, a TEXT)', /duplicate column name/],
    ['another ALTER failure', 'ALTER TABLE missing ADD COLUMN a TEXT', /no such table/],
  ])('passes on %s', async (_case, script, error) => {
    await expect(applyMigrationScript(db, script)).rejects.toThrow(error);
  });

  it('runs each piece between semicolons on its own and drops empty ones', async () => {
    const statements = recordStatements(db);
    await applyMigrationScript(db, ' CREATE TABLE t (a TEXT) ;\n;  INSERT INTO t VALUES (1);; ');
    expect(statements).toEqual(['CREATE TABLE t (a TEXT)', 'INSERT INTO t VALUES (1)']);
  });
});
