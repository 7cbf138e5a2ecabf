// A fresh runMigrations, and export and restore of a 50,000-row database, through the DbHandle over SQLite's
// WebAssembly build in Node (database in memory), each beside the same statements run by the engine directly on a
// database in memory with the same setting (foreign keys on): no DbHandle, each statement prepared and stepped,
// the restore's in one transaction with foreign keys off as the restore runs it. Rows are read by the engine
// layer the handle itself sits on (its column reader, then row objects), so the reference bounds the handle.
import 'fake-indexeddb/auto';
import { performance } from 'node:perf_hooks';
import { BACKUP_TABLES, type BackupFile, type BackupRow } from '@/db/backup/backupFile';
import { exportBackup } from '@/db/backup/exportBackup';
import { restoreBackup } from '@/db/backup/restoreBackup';
import { createBackupSnapshot } from '@/db/backup/snapshots';
import { SCHEMA_MIGRATIONS } from '@/db/migrations/list';
import { runMigrations, splitStatements } from '@/db/migrations/runner';
import { rowObjects } from '@/db/rowSet';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { KEPT_ON_RESTORE } from '@/db/tables';
import type { DbHandle } from '@/db/types';
import { wasmStatements } from '@/db/wasmHandle';
import { alternate, comparisonTable, type Rounds } from './support/figures';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { wasmPhases, type Statement } from './support/statements';
import { median, timed } from './support/timing';

const T = '2024-05-01T10:00:00.000Z';
const MAX_VALUES_PER_INSERT = 16_000; // as the restore writes its rows

// The statements a fresh runMigrations issues, in order.
function migrationStatements(): string[] {
  const statements = ['CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)', 'SELECT MAX(version) FROM schema_version'];
  for (const migration of SCHEMA_MIGRATIONS) {
    if (migration.before) statements.push("SELECT name FROM pragma_table_info('billiard_tariffs')", 'DROP TABLE IF EXISTS billiard_tariffs');
    statements.push(...splitStatements(migration.sql), `INSERT OR REPLACE INTO schema_version (version) VALUES (${migration.version})`);
  }
  return statements;
}

// 50,000 business rows besides the seven units.
const ROW_COUNTS: [string, number, (index: number) => BackupRow][] = [
  ['businesses', 1, () => ({ id: 'b1', name: 'Магазин', type: 'retail', created_at: T, updated_at: T })],
  ['warehouses', 5, (i) => ({ id: `w${i}`, business_id: 'b1', name: `Склад ${i}`, created_at: T, updated_at: T })],
  ['categories', 100, (i) => ({ id: `c${i}`, business_id: 'b1', name: `Категория ${i}`, created_at: T, updated_at: T })],
  ['counterparties', 2000, (i) => ({ id: `cp${i}`, business_id: 'b1', kind: 'supplier', name: `Поставщик ${i}`, phone: `+7700${i}`, created_at: T, updated_at: T })],
  ['products', 12000, (i) => ({
    id: `p${i}`, business_id: 'b1', name: `Товар номер ${i}`, sku: `SKU-${i}`, barcode: String(4600000000000 + i), category_id: `c${i % 100}`,
    purchase_price: 100 + (i % 50), sale_price: 150.5 + (i % 70), description: 'Описание товара средней длины для теста', created_at: T, updated_at: T,
  })],
  ['stock_levels', 12000, (i) => ({ product_id: `p${i}`, warehouse_id: `w${i % 5}`, qty: i % 37, updated_at: T })],
  ['stock_operations', 4000, (i) => ({ id: `op${i}`, business_id: 'b1', type: 'in', warehouse_id: `w${i % 5}`, document_number: `П-${i}`, created_at: T, updated_at: T })],
  ['stock_operation_items', 12000, (i) => ({ id: `opi${i}`, operation_id: `op${i % 4000}`, product_id: `p${i}`, qty: 3, price: 120 })],
  ['finance_transactions', 4000, (i) => ({ id: `f${i}`, business_id: 'b1', type: i % 3 ? 'income' : 'expense', amount: 10 + i, date: '2024-05-01', created_at: T, updated_at: T })],
  ['client_prices', 3000, (i) => ({ id: `cpr${i}`, client_id: `cp${i % 2000}`, business_id: 'b1', product_id: `p${i}`, price: 99, created_at: T, updated_at: T })],
  ['cargo_orders', 894, (i) => ({ id: `o${i}`, business_id: 'b1', order_number: `${i}`, recipient_name: 'Получатель', recipient_address: 'Адрес', created_at: T, updated_at: T })],
];

async function insertSample(db: DbHandle): Promise<number> {
  let total = 0;
  await db.transaction(async (tx) => {
    for (const [table, count, make] of ROW_COUNTS) {
      const rows = Array.from({ length: count }, (_, index) => make(index));
      const columns = Object.keys(rows[0]);
      for (let start = 0; start < rows.length; start += 500) {
        const batch = rows.slice(start, start + 500);
        await tx.execute(
          `INSERT INTO ${table} (${columns.join(', ')}) VALUES ${batch.map(() => `(${columns.map(() => '?').join(', ')})`).join(', ')}`,
          batch.flatMap((row) => columns.map((column) => row[column])),
        );
      }
      total += count;
    }
  });
  return total;
}

// The restore's statements inside its transaction: the tables emptied children first, the rows in multi-row
// inserts of as many rows as the restore puts in one, then the reference check.
function restoreStatements(backup: BackupFile): Statement[] {
  const statements: Statement[] = [];
  for (const table of [...BACKUP_TABLES].reverse()) {
    if (!KEPT_ON_RESTORE.includes(table)) statements.push({ sql: `DELETE FROM ${table}`, values: [] });
  }
  for (const table of BACKUP_TABLES) {
    const rows = backup.tables[table] ?? [];
    if (rows.length === 0) continue;
    const keys = Object.keys(rows[0]);
    const perStatement = Math.max(1, Math.floor(MAX_VALUES_PER_INSERT / keys.length));
    for (let start = 0; start < rows.length; start += perStatement) {
      const batch = rows.slice(start, start + perStatement);
      statements.push({
        sql: `INSERT OR REPLACE INTO ${table} (${keys.map((key) => `"${key}"`).join(', ')}) VALUES ${batch.map(() => `(${keys.map(() => '?').join(', ')})`).join(', ')}`,
        values: batch.flatMap((row) => keys.map((key) => row[key])),
      });
    }
  }
  statements.push({ sql: 'PRAGMA foreign_key_check', values: [] });
  return statements;
}

export async function run(): Promise<void> {
  const sqlite3 = await loadSqliteEngine();
  const lines = [
    'Node only. DbHandle: SQLite WebAssembly in Node, database in memory. Reference: the same engine directly, database in memory,',
    'the same statements prepared and stepped, rows read by the column reader the handle sits on.',
    'App and reference alternate: 10 rounds (migrations), 5 (export), 3 (restore).',
    '',
  ];

  // Fresh runMigrations, beside the same statements on a fresh connection.
  const statements = migrationStatements();
  const [migrations] = await alternate(
    10,
    async () => {
      await resetBenchDb();
      return [await timed(runMigrations)];
    },
    () => {
      const db = new sqlite3.oo1.DB(':memory:', 'c');
      try {
        db.exec('PRAGMA foreign_keys = ON');
        const start = performance.now();
        for (const statement of statements) db.exec(statement);
        return [performance.now() - start];
      } finally {
        db.close();
      }
    },
  );

  // A 50,000-row database.
  const db = await resetBenchDb();
  await runMigrations();
  const total = await insertSample(db);
  const engine = wasmStatements(sqlite3, benchDatabase());

  let backup: BackupFile | undefined;
  const [exported, exportedText] = await alternate(
    5,
    async () => {
      const read = await timed(async () => (backup = await exportBackup()));
      return [read, read + (await timed(() => JSON.stringify(backup, null, 2)))];
    },
    () => {
      const tables: Record<string, unknown[]> = {};
      const read = performance.now();
      for (const table of BACKUP_TABLES) tables[table] = rowObjects(engine.select(`SELECT * FROM ${table}`, []));
      const readMs = performance.now() - read;
      const text = performance.now();
      JSON.stringify({ tables }, null, 2);
      return [readMs, readMs + performance.now() - text];
    },
  );

  // Restore, with the time inside its transaction measured apart; the reference restores the same rows into the
  // same database.
  const transactionTimes: number[] = [];
  const transaction = db.transaction.bind(db);
  (db as { transaction: DbHandle['transaction'] }).transaction = async (fn, options) => {
    const start = performance.now();
    try {
      return await transaction(fn, options);
    } finally {
      transactionTimes.push(performance.now() - start);
    }
  };
  const restore = restoreStatements(backup!);
  const [restored] = await alternate(
    3,
    async () => [await timed(() => restoreBackup(backup))],
    () => {
      benchDatabase().exec('PRAGMA foreign_keys = OFF');
      try {
        return wasmPhases(sqlite3, benchDatabase(), [restore]).ms;
      } finally {
        benchDatabase().exec('PRAGMA foreign_keys = ON');
      }
    },
  );
  if (transactionTimes.length !== restored.app.length) throw new Error('a restore ran more than one transaction');
  const restoreTransaction: Rounds = { app: transactionTimes, reference: restored.reference };
  const snapshotTimes: number[] = [];
  for (let round = 0; round < 3; round += 1) snapshotTimes.push(await timed(createBackupSnapshot));

  lines.push(
    comparisonTable({ app: 'DbHandle', reference: 'engine directly' }, [
      { label: 'fresh runMigrations', figures: migrations },
      { label: `export, ${total} rows (rows read)`, figures: exported },
      { label: 'export + JSON text (download)', figures: exportedText },
      { label: 'restore, whole', figures: restored },
      { label: 'restore, its transaction only', figures: restoreTransaction },
    ]),
  );
  lines.push(`  of the whole restore, the safety snapshot first (export + IndexedDB put, fake-indexeddb): ${median(snapshotTimes).toFixed(1)} ms`);
  lines.push(`  backup file ${(JSON.stringify(backup, null, 2).length / 1e6).toFixed(1)} MB`);
  console.log(lines.join('\n'));
}
