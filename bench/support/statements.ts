// Statements as the references run them: each SQL text prepared once and reused; a phase of several statements in
// one transaction (BEGIN IMMEDIATE, as DbHandle.transaction), a phase of one statement on its own; every value read
// copied out, as an answer holds it. A long-lived reference keeps its prepared statements between calls and warms
// each call's phases first (run once, rolled back).
import type { Database, PreparedStatement, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { columnReader } from '@/db/wasmHandle';
import type { SqlValue } from '@/db/types';

export interface Statement {
  sql: string;
  values: SqlValue[];
  // build/sqliteReference only: through the SQL plugin's connection, its rows packed for the page.
  packed?: boolean;
}

// What a reference runs: `setup` before the clock starts, then the timed phases.
export interface PhasedWork {
  setup: string[];
  phases: Statement[][];
}

// Milliseconds and rows read of each phase.
export interface PhaseFigures {
  ms: number[];
  rows: number[];
}

// A reference's figures with the settings its database ran under.
export interface ReferenceFigures extends PhaseFigures {
  journalMode: string;
  synchronous: string;
}

function runStatements(sqlite3: Sqlite3Static, db: Database, prepared: Map<string, PreparedStatement>, phase: Statement[]): unknown[][] {
  const readColumn = columnReader(sqlite3);
  const rows: unknown[][] = [];
  for (const { sql, values } of phase) {
    let statement = prepared.get(sql);
    if (!statement) prepared.set(sql, (statement = db.prepare(sql)));
    if (values.length > 0) statement.bind(values as never);
    const width = statement.columnCount;
    try {
      while (statement.step()) {
        const row = new Array<unknown>(width);
        for (let column = 0; column < width; column += 1) row[column] = readColumn(statement.pointer!, column);
        rows.push(row);
      }
    } finally {
      statement.reset(true);
    }
  }
  return rows;
}

function timedPhases(sqlite3: Sqlite3Static, db: Database, prepared: Map<string, PreparedStatement>, phases: Statement[][]): PhaseFigures {
  const figures: PhaseFigures = { ms: [], rows: [] };
  for (const phase of phases) {
    const bracketed = phase.length > 1;
    const start = performance.now();
    if (bracketed) db.exec('BEGIN IMMEDIATE');
    const rows = runStatements(sqlite3, db, prepared, phase);
    if (bracketed) db.exec('COMMIT');
    figures.ms.push(performance.now() - start);
    figures.rows.push(rows.length);
  }
  return figures;
}

// The WebAssembly engine called directly, its statements prepared for this call.
export function wasmPhases(sqlite3: Sqlite3Static, db: Database, phases: Statement[][]): PhaseFigures {
  const prepared = new Map<string, PreparedStatement>();
  try {
    return timedPhases(sqlite3, db, prepared, phases);
  } finally {
    for (const statement of prepared.values()) statement.finalize();
  }
}

// The same, warm: `prepared` is kept by the caller between calls, and the phases run once, rolled back, before
// they are timed.
export function warmWasmPhases(sqlite3: Sqlite3Static, db: Database, prepared: Map<string, PreparedStatement>, phases: Statement[][]): PhaseFigures {
  db.exec('BEGIN IMMEDIATE');
  try {
    for (const phase of phases) runStatements(sqlite3, db, prepared, phase);
  } finally {
    db.exec('ROLLBACK');
  }
  return timedPhases(sqlite3, db, prepared, phases);
}
