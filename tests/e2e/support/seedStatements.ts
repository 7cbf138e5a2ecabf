// Seed rows as plain statements, written in one transaction: into a database file by the sqlite3 command line
// (no shell running) or in a browser page through its own handle.
import { execFileSync } from 'node:child_process';
import type { Page } from 'playwright-core';

export type SeedValue = string | number | null;
export interface SeedStatement {
  sql: string;
  values: SeedValue[];
}

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const literal = (value: SeedValue) => (value === null ? 'NULL' : typeof value === 'number' ? String(value) : `'${value.replace(/'/g, "''")}'`);

// One statement with its values written in.
export function statementText({ sql, values }: SeedStatement): string {
  let i = 0;
  return sql.replace(/\?/g, () => literal(values[i++]));
}

// The statements with their values written in, as one transaction of SQL text.
export function seedScript(statements: readonly SeedStatement[]): string {
  return ['BEGIN IMMEDIATE;', ...statements.map((statement) => `${statementText(statement)};`), 'COMMIT;'].join('\n');
}

// Writes into the database file while no shell has it open.
export function seedDatabaseFile(file: string, statements: readonly SeedStatement[]): void {
  execFileSync('sqlite3', [file], { input: seedScript(statements) });
}

// Writes in the page through its own database handle, in one transaction.
export async function seedInPage(page: Page, statements: readonly SeedStatement[]): Promise<void> {
  await page.evaluate(async (statements) => {
    const db = await (await load('/db/handle.ts')).getDb();
    await db.transaction((tx: { batch: (s: unknown[]) => Promise<unknown> }) => tx.batch(statements));
  }, statements as SeedStatement[]);
}
