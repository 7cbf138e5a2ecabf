// A fresh runMigrations, and export and restore of a 50,000-row database, through DbHandle over SQLite's
// WebAssembly build in Node, each beside the same SQL work done by the sqlite3 command line.
import 'fake-indexeddb/auto';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { BACKUP_TABLES, type BackupFile, type BackupRow } from '@/db/backup/backupFile';
import { exportBackup } from '@/db/backup/exportBackup';
import { restoreBackup } from '@/db/backup/restoreBackup';
import { createBackupSnapshot } from '@/db/backup/snapshots';
import { SCHEMA_MIGRATIONS } from '@/db/migrations/list';
import { runMigrations, splitStatements } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { benchDatabase, resetBenchDb, saveBenchDb } from './support/nodeDb';
import { cliWork, sqlLiteral, sqliteVersion } from './support/sqliteCli';
import { median, timed } from './support/timing';

const work = mkdtempSync(join(tmpdir(), 'velmar-bench-'));
const T = '2024-05-01T10:00:00.000Z';

// The statements a fresh runMigrations issues, as one script.
function migrationScript(): string {
  const statements = ['CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)', 'SELECT MAX(version) FROM schema_version'];
  for (const migration of SCHEMA_MIGRATIONS) {
    if (migration.before) statements.push("SELECT name FROM pragma_table_info('billiard_tariffs')", 'DROP TABLE IF EXISTS billiard_tariffs');
    statements.push(...splitStatements(migration.sql), `INSERT OR REPLACE INTO schema_version (version) VALUES (${migration.version})`);
  }
  return statements.map((statement) => `${statement};\n`).join('');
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

// The restore's SQL work as the command line would run it: the same deletes and multi-row inserts, literal values.
function restoreScript(backup: BackupFile): string {
  const lines = ['PRAGMA foreign_keys = OFF;', 'BEGIN IMMEDIATE;'];
  for (const table of [...BACKUP_TABLES].reverse()) if (table !== 'units') lines.push(`DELETE FROM ${table};`);
  for (const table of BACKUP_TABLES) {
    const rows = backup.tables[table] ?? [];
    for (let start = 0; start < rows.length; start += 500) {
      const batch = rows.slice(start, start + 500);
      const columns = Object.keys(batch[0]);
      lines.push(`INSERT OR REPLACE INTO ${table} (${columns.join(', ')}) VALUES ${batch.map((row) => `(${columns.map((c) => sqlLiteral(row[c])).join(', ')})`).join(', ')};`);
    }
  }
  lines.push('COMMIT;', 'PRAGMA foreign_keys = ON;');
  return lines.join('\n') + '\n';
}

const exportScript = `.mode json\n.output /dev/null\n${BACKUP_TABLES.map((table) => `SELECT * FROM ${table};`).join('\n')}\n`;

function row(label: string, ours: number, cliMemory: number, cliFile: number): string {
  const ratio = (reference: number) => (reference > 0 ? `${(ours / reference).toFixed(2)}x` : 'n/a');
  return [label.padEnd(34), `${ours.toFixed(1)} ms`.padStart(11), `${cliMemory.toFixed(1)} ms`.padStart(11), ratio(cliMemory).padStart(8), `${cliFile.toFixed(1)} ms`.padStart(11), ratio(cliFile).padStart(8)].join(' ');
}

export async function run(): Promise<void> {
  const lines: string[] = [
    `DbHandle: SQLite WebAssembly in Node, database in memory. Reference: sqlite3 ${sqliteVersion()} command line on the same`,
    'SQL and data, in memory (.open --deserialize) and on a file (rollback journal, synchronous FULL), its start-up',
    'subtracted. Medians of 10 (migrations), 5 (export) and 3 (restore) runs.',
    '',
  ];
  lines.push(['work'.padEnd(34), 'DbHandle'.padStart(11), 'cli memory'.padStart(11), 'ratio'.padStart(8), 'cli file'.padStart(11), 'ratio'.padStart(8)].join(' '));

  // Fresh runMigrations.
  const migrationTimes: number[] = [];
  for (let runIndex = 0; runIndex < 10; runIndex += 1) {
    await resetBenchDb();
    migrationTimes.push(await timed(runMigrations));
  }
  const script = migrationScript();
  const emptyFile = join(work, 'fresh.db');
  const freshFile = () => (rmSync(emptyFile, { force: true }), emptyFile);
  lines.push(row('fresh runMigrations', median(migrationTimes), cliWork(10, () => ':memory:', '', script), cliWork(5, freshFile, '', script)));

  // A 50,000-row database.
  const db = await resetBenchDb();
  await runMigrations();
  const total = await insertSample(db);
  const sampleFile = join(work, 'sample.db');
  await saveBenchDb(sampleFile);
  const copyFile = join(work, 'copy.db');
  const freshCopy = () => (copyFileSync(sampleFile, copyFile), copyFile);
  const deserialize = `.open --deserialize ${sampleFile}\n`;

  let backup: BackupFile | undefined;
  const exportTimes: number[] = [];
  const stringifyTimes: number[] = [];
  for (let runIndex = 0; runIndex < 5; runIndex += 1) {
    exportTimes.push(await timed(async () => (backup = await exportBackup())));
    stringifyTimes.push(await timed(() => JSON.stringify(backup, null, 2)));
  }
  const rawTimes: number[] = [];
  for (let runIndex = 0; runIndex < 5; runIndex += 1) {
    rawTimes.push(await timed(() => {
      for (const table of BACKUP_TABLES) benchDatabase().exec({ sql: `SELECT * FROM ${table}`, rowMode: 'object', returnValue: 'resultRows' });
    }));
  }
  const cliExportMemory = cliWork(5, () => ':memory:', deserialize, exportScript);
  const cliExportFile = cliWork(5, freshCopy, '', exportScript);
  lines.push(row(`export, ${total} rows (rows read)`, median(exportTimes), cliExportMemory, cliExportFile));
  lines.push(row('  the engine alone, no DbHandle', median(rawTimes), cliExportMemory, cliExportFile));
  lines.push(row('export + JSON text (download)', median(exportTimes) + median(stringifyTimes), cliExportMemory, cliExportFile));

  // Restore, with the time inside its transaction measured apart.
  const restoreTimes: number[] = [];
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
  for (let runIndex = 0; runIndex < 3; runIndex += 1) restoreTimes.push(await timed(() => restoreBackup(backup)));
  const snapshotTimes: number[] = [];
  for (let runIndex = 0; runIndex < 3; runIndex += 1) snapshotTimes.push(await timed(createBackupSnapshot));
  const restoreSql = restoreScript(backup!);
  writeFileSync(join(work, 'restore.sql'), restoreSql);
  const cliRestoreMemory = cliWork(3, () => ':memory:', deserialize, restoreSql);
  const cliRestoreFile = cliWork(3, freshCopy, '', restoreSql);
  lines.push(row('restore, whole', median(restoreTimes), cliRestoreMemory, cliRestoreFile));
  lines.push(row('restore, its transaction only', median(transactionTimes), cliRestoreMemory, cliRestoreFile));
  lines.push(`  of which the safety snapshot first (export + IndexedDB put, fake-indexeddb): ${median(snapshotTimes).toFixed(1)} ms`);
  lines.push(`  JSON.stringify of the export alone: ${median(stringifyTimes).toFixed(1)} ms; file ${(JSON.stringify(backup, null, 2).length / 1e6).toFixed(1)} MB`);
  rmSync(work, { recursive: true, force: true });
  console.log(lines.join('\n'));
}
