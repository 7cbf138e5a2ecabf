// The billiard club's figures over a year of play: 50,000 ended sessions on 30 tables, through the repository
// (the handle) beside the statement it issued (recorded once) run by the engine directly on the same database,
// with the plan of each. WebAssembly SQLite in Node, in memory; app and reference alternate.
import { performance } from 'node:perf_hooks';
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { getBilliardDailyStats, getBilliardDashboardStats, getBilliardTableStats } from '@/billiard';
import { alternate, comparisonTable } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { timed } from './support/timing';

const T = '2025-01-01T00:00:00.000Z';
const TABLES = 30;
const SESSIONS = 50_000;
const DAYS = 365;
const ROUNDS = 5;

async function freshDatabase(now: number): Promise<void> {
  await resetBenchDb();
  await runMigrations();
  const database = benchDatabase();
  const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Club', 'billiard', ?1, ?1)", bind: [T] });
  database.exec({ sql: `${series(TABLES)} INSERT INTO billiard_tables (id, business_id, name, created_at, updated_at) SELECT 't' || i, 'b1', 'Table ' || (i + 1), ?1, ?1 FROM n`, bind: [T] });
  // Spread evenly over the year, newest last; 30 to 149 minutes each.
  database.exec({
    sql: `${series(SESSIONS)} INSERT INTO billiard_sessions (id, business_id, table_id, started_at, ended_at, duration_minutes, rate_per_hour, is_unlimited, amount, payment_method, created_at, updated_at)
          SELECT 's' || i, 'b1', 't' || (i % ${TABLES}), started, strftime('%Y-%m-%dT%H:%M:%fZ', started, '+' || (30 + i % 120) || ' minutes'),
                 30 + i % 120, 0, 1, 600 + (i % 9) * 150, 'cash', started, started
          FROM (SELECT i, strftime('%Y-%m-%dT%H:%M:%fZ', (?1 - (${SESSIONS} - i) * ${(DAYS * 86_400_000) / SESSIONS}) / 1000.0, 'unixepoch') AS started FROM n)`,
    bind: [now],
  });
  database.exec('COMMIT');
  database.exec('ANALYZE');
}

export async function run(): Promise<void> {
  const now = Date.now();
  await freshDatabase(now);
  const engine = wasmStatements(await loadSqliteEngine(), benchDatabase());
  const at = new Date(now);
  const cases = [
    { label: 'daily figures, 30 days', work: () => getBilliardDailyStats('b1', 30, at) },
    { label: 'daily figures, 90 days', work: () => getBilliardDailyStats('b1', 90, at) },
    { label: 'daily figures, the whole year', work: () => getBilliardDailyStats('b1', DAYS, at) },
    { label: 'per-table figures, 30 days', work: () => getBilliardTableStats('b1', 30, at) },
    { label: 'per-table figures, the whole year', work: () => getBilliardTableStats('b1', DAYS, at) },
    { label: 'the dashboard card', work: () => getBilliardDashboardStats('b1', at) },
  ];
  const direct = (statements: BoundStatement[]) => () => {
    const start = performance.now();
    for (const { sql, values } of statements) engine.select(sql, values);
    return [performance.now() - start];
  };
  const rows = [];
  const plans: string[] = [];
  for (const { label, work } of cases) {
    const statements = await recordStatements(work);
    const [figures] = await alternate(ROUNDS, async () => [await timed(work)], direct(statements));
    rows.push({ label, figures });
    for (const { sql, values } of statements) {
      plans.push(`${label}:\n${engine.select(`EXPLAIN QUERY PLAN ${sql}`, values).rows.map((row) => `    ${String(row[3])}`).join('\n')}`);
    }
  }
  console.log(`Fixture: ${SESSIONS.toLocaleString('en')} ended sessions on ${TABLES} tables over ${DAYS} days.`);
  console.log(`Node only: WebAssembly SQLite in memory; ${ROUNDS} rounds, app and reference alternating.\n`);
  console.log(comparisonTable({ app: 'repository', reference: 'engine directly' }, rows));
  console.log(`\nPlans:\n${plans.join('\n')}`);
}
