// Statements as the references run them: each SQL text prepared once and reused, each phase in one transaction.
import type { Database, PreparedStatement } from '@sqlite.org/sqlite-wasm';
import type { SqlValue } from '@/db/types';

export interface Statement {
  sql: string;
  values: SqlValue[];
}

// The WebAssembly engine called directly: milliseconds of each phase (rows are stepped through and read).
export function wasmPhases(db: Database, phases: Statement[][]): number[] {
  const prepared = new Map<string, PreparedStatement>();
  try {
    return phases.map((phase) => {
      const start = performance.now();
      db.exec('BEGIN IMMEDIATE');
      for (const { sql, values } of phase) {
        let statement = prepared.get(sql);
        if (!statement) prepared.set(sql, (statement = db.prepare(sql)));
        if (values.length > 0) statement.bind(values as never);
        while (statement.step()) statement.get([]);
        statement.reset(true);
      }
      db.exec('COMMIT');
      return performance.now() - start;
    });
  } finally {
    for (const statement of prepared.values()) statement.finalize();
  }
}
