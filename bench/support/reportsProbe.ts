// Entry of the reports benchmark's page builds (Chromium's, and the script sent into the shell's page): the
// fixture written through the page's own handle, each report call timed there, and the plans of statements.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { fixtureStatements, REPORT_CASES } from './reportWorkload';
import type { Statement } from './statements';

const reportsBench = {
  // Migrated (a no-op where the app's start-up did it) and the fixture written; answers the schema.
  async prepare(now: number): Promise<{ schema: string[]; persistent: boolean }> {
    await runMigrations();
    const db = await getDb();
    const schema = await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'");
    await db.transaction(async (tx) => {
      for (const { sql, values } of fixtureStatements(now)) await tx.execute(sql, values);
    });
    await db.execute('ANALYZE');
    return { schema: schema.map((row) => row.sql), persistent: db.persistent };
  },
  // Milliseconds of each named report call, in the order given.
  async round(names: string[]): Promise<number[]> {
    const ms: number[] = [];
    for (const name of names) {
      const start = performance.now();
      await REPORT_CASES[name]();
      ms.push(performance.now() - start);
    }
    return ms;
  },
  async plans(statements: Statement[]): Promise<string[][]> {
    const db = await getDb();
    const plans: string[][] = [];
    for (const { sql, values } of statements) plans.push((await db.select<{ detail: string }>(`EXPLAIN QUERY PLAN ${sql}`, values)).map((row) => row.detail));
    return plans;
  },
};

declare global {
  interface Window {
    reportsBench?: typeof reportsBench;
  }
}

window.reportsBench = reportsBench;
