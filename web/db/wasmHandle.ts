// A DbHandle over one connection of SQLite's WebAssembly build (the browser back-end and the tests).
import type { Database, PreparedStatement, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { BatchError } from './batchError';
import { createDbHandle, type BindValue, type BoundStatement, type SqlBackend, type StatementFailure } from './dbHandle';
import { rowObjects, type RowSet } from './rowSet';
import { statementResults, type StatementAnswer } from './statementAnswers';
import type { DbHandle, ExecuteResult } from './types';

// oo1 prefixes SQLite's message with the result code ("SQLITE_ERROR: sqlite3 result code 1: ...").
const resultCodePrefix = /^SQLITE_[A-Z_]+: sqlite3 result code \d+: /;

function withSqliteMessage(error: unknown): Error {
  if (!(error instanceof Error)) return new Error(String(error));
  const message = error.message.replace(resultCodePrefix, '');
  return message === error.message ? error : new Error(message, { cause: error });
}

type ColumnExports = Record<
  'sqlite3_column_type' | 'sqlite3_column_double' | 'sqlite3_column_text' | 'sqlite3_column_blob' | 'sqlite3_column_bytes',
  (statement: number, column: number) => number
>;

// Texts up to this many bytes are built here when they are ASCII: below it TextDecoder's call costs more than
// the bytes.
const SHORT_TEXT = 64;

function shortAscii(heap: Uint8Array, start: number, end: number): string | undefined {
  for (let at = start; at < end; at += 1) if (heap[at] >= 0x80) return undefined;
  return String.fromCharCode.apply(null, heap.subarray(start, end) as unknown as number[]);
}

// Reads result values straight from the engine's exports (the wrapped accessors take about half of a large read).
// Integers are read as doubles, which SQLite rounds as Number() rounds a 64-bit integer, without a BigInt per
// value; blobs get the same form as from the desktop plugin (array of bytes).
export function columnReader(sqlite3: Sqlite3Static): (statement: number, column: number) => unknown {
  const engine = sqlite3.wasm.exports as unknown as ColumnExports;
  const { SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB } = sqlite3.capi;
  const decoder = new TextDecoder();
  // The start of the value is read before its size, as SQLite asks.
  const text = (statement: number, column: number) => {
    const start = engine.sqlite3_column_text(statement, column);
    const end = start + engine.sqlite3_column_bytes(statement, column);
    const heap = sqlite3.wasm.heap8u();
    return (end - start <= SHORT_TEXT ? shortAscii(heap, start, end) : undefined) ?? decoder.decode(heap.subarray(start, end));
  };
  const blob = (statement: number, column: number) => {
    const start = engine.sqlite3_column_blob(statement, column);
    return Array.from(sqlite3.wasm.heap8u().subarray(start, start + engine.sqlite3_column_bytes(statement, column)));
  };
  return (statement, column) => {
    switch (engine.sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT:
        return engine.sqlite3_column_double(statement, column);
      case SQLITE_TEXT:
        return text(statement, column);
      case SQLITE_BLOB:
        return blob(statement, column);
      default:
        return null;
    }
  };
}

// Statements prepared once and kept by their text, so statements run again and again (a sync apply, a
// bulk write) skip SQLite's parse. Bounded: the least recently used is finalized. A statement is out of the
// cache while it runs and is finalized, not kept, when it fails. Long texts (multi-row inserts) are not
// kept: their parse is small beside their work, and their prepared form is large.
const CACHED_STATEMENTS = 64;
const LONGEST_CACHED_TEXT = 4096;

// Blanks, semicolons and comments: what may follow the one statement of a text.
const nothingMore = /^(?:\s|;|--[^\n]*(?:\n|$)|\/\*[\s\S]*?(?:\*\/|$))*$/;

function statementCache(sqlite3: Sqlite3Static, db: Database) {
  const kept = new Map<string, PreparedStatement>();

  // Undefined when the text holds no statement or more than one (only the first would be prepared).
  function take(sql: string): PreparedStatement | undefined {
    const cached = kept.get(sql);
    if (cached) {
      kept.delete(sql);
      return cached;
    }
    if (nothingMore.test(sql)) return undefined;
    const statement = db.prepare(sql);
    if (nothingMore.test(sql.slice(sqlite3.capi.sqlite3_sql(statement.pointer!).length))) return statement;
    statement.finalize();
    return undefined;
  }

  // A statement of the same text run while this one was out (a read between the parts of another) is kept.
  function keep(sql: string, statement: PreparedStatement): void {
    if (sql.length > LONGEST_CACHED_TEXT || kept.has(sql)) {
      statement.finalize();
      return;
    }
    kept.set(sql, statement);
    if (kept.size > CACHED_STATEMENTS) {
      const [oldestSql, oldest] = kept.entries().next().value!;
      kept.delete(oldestSql);
      oldest.finalize();
    }
  }

  // Runs `step` on the prepared statement of `sql`, or answers `several` when the text holds none or several.
  function withStatement<T>(sql: string, step: (statement: PreparedStatement) => T, several: () => T): T {
    const statement = take(sql);
    if (!statement) return several();
    let result: T;
    try {
      result = step(statement);
      statement.reset(true);
    } catch (error) {
      statement.finalize();
      throw error;
    }
    keep(sql, statement);
    return result;
  }

  // The same for a statement read a part at a time: it stays open while the parts are handed on. Of a text
  // that holds several statements only the first is read, as SQLite prepares it.
  function* withOpenStatement<T>(sql: string, read: (statement: PreparedStatement) => Generator<T, T>): Generator<T, T> {
    const cached = take(sql);
    const statement = cached ?? db.prepare(sql);
    let done = false;
    try {
      const result = yield* read(statement);
      if (cached) statement.reset(true);
      done = true;
      return result;
    } finally {
      // Not kept after a failure, nor when the parts were left unread.
      if (done && cached) keep(sql, statement);
      else statement.finalize();
    }
  }

  // Whether `sql` is one statement that answers rows and changes nothing (no write, no transaction control).
  function readsOnly(sql: string): boolean {
    let statement: PreparedStatement | undefined;
    try {
      statement = take(sql);
    } catch {
      return false;
    }
    if (!statement) return false;
    const reads = statement.columnCount > 0 && sqlite3.capi.sqlite3_stmt_readonly(statement.pointer!) !== 0;
    keep(sql, statement);
    return reads;
  }

  // The library's own close leaves statements prepared outside its list, which keeps the file open.
  function finalizeKept(): void {
    for (const statement of kept.values()) statement.finalize();
    kept.clear();
  }

  return { withStatement, withOpenStatement, readsOnly, finalizeKept };
}

// Sets the connection up as every connection of the program is (foreign keys enforced) and runs its statements.
export function wasmStatements(sqlite3: Sqlite3Static, db: Database) {
  db.exec('PRAGMA foreign_keys = ON');
  const readColumn = columnReader(sqlite3);
  const { withStatement, withOpenStatement, readsOnly, finalizeKept } = statementCache(sqlite3, db);

  // Yields a part each time `partValues` values were read, and returns the rest.
  function* readRows(statement: PreparedStatement, values: BindValue[], partValues: number): Generator<RowSet, RowSet> {
    if (values.length > 0) statement.bind(values);
    const pointer = statement.pointer!;
    let rows: unknown[][] = [];
    let columns: string[] | undefined;
    while (statement.step()) {
      // Named after the first step: a kept statement is prepared anew there when the schema changed since.
      columns ??= statement.getColumnNames();
      const width = columns.length;
      const row = new Array<unknown>(width);
      for (let index = 0; index < width; index += 1) row[index] = readColumn(pointer, index);
      rows.push(row);
      if (rows.length * width >= partValues) {
        yield { columns, rows };
        rows = [];
      }
    }
    // A statement without columns (a write run through select) answers no rows, as the shell's plugin does.
    return { columns: columns ?? (statement.columnCount === 0 ? [] : statement.getColumnNames()), rows };
  }

  // The rows of a select in parts of about `partValues` values: the generator yields each full part and returns
  // the last one. SQLite's messages come without oo1's prefix.
  function* selectParts(sql: string, values: BindValue[], partValues: number): Generator<RowSet, RowSet> {
    try {
      return yield* withOpenStatement(sql, (statement) => readRows(statement, values, partValues));
    } catch (error) {
      throw withSqliteMessage(error);
    }
  }

  function select(sql: string, values: BindValue[]): RowSet {
    const whole = selectParts(sql, values, Infinity).next();
    if (!whole.done) throw new Error('A whole select came in parts');
    return whole.value;
  }

  // Steps once, as db.exec does; a text of several statements (or none) goes through db.exec as it is.
  function run(sql: string, values: BindValue[]): void {
    withStatement(
      sql,
      (statement) => {
        if (values.length > 0 && statement.parameterCount > 0) statement.bind(values);
        statement.step();
      },
      () => void db.exec({ sql, bind: values.length > 0 ? values : undefined }),
    );
  }

  function execute(sql: string, values: BindValue[]): ExecuteResult {
    const totalBefore = db.changes(true);
    try {
      run(sql, values);
    } catch (error) {
      throw withSqliteMessage(error);
    }
    // The connection's change count still holds an earlier statement's when this one changed nothing.
    const rowsAffected = db.changes(true) !== totalBefore ? db.changes() : 0;
    let lastInsertId: number;
    try {
      lastInsertId = Number(sqlite3.capi.sqlite3_last_insert_rowid(db));
    } catch {
      lastInsertId = 0;
    }
    return { rowsAffected, lastInsertId };
  }

  function batch(statements: BoundStatement[]): ExecuteResult[] {
    return statements.map(({ sql, values }, index) => {
      try {
        return execute(sql, values);
      } catch (error) {
        throw new BatchError(index, statements.length, error instanceof Error ? error.message : String(error));
      }
    });
  }

  function batchEach(statements: BoundStatement[]): StatementFailure[] {
    const failures: StatementFailure[] = [];
    statements.forEach(({ sql, values }, index) => {
      try {
        execute(sql, values);
      } catch (error) {
        failures.push([index, error instanceof Error ? error.message : String(error)]);
      }
    });
    return failures;
  }

  // A statement of a transaction batch: what it changed and the rows it answered.
  function runWithRows({ sql, values }: BoundStatement): StatementAnswer {
    const totalBefore = db.changes(true);
    let rows: RowSet | undefined;
    try {
      rows = withStatement(
        sql,
        (statement) => {
          const read = readRows(statement, values, Infinity).next();
          return statement.columnCount > 0 ? (read.value as RowSet) : undefined;
        },
        () => void db.exec({ sql, bind: values.length > 0 ? values : undefined }),
      );
    } catch (error) {
      throw withSqliteMessage(error);
    }
    const rowsAffected = db.changes(true) !== totalBefore ? db.changes() : 0;
    const lastInsertId = Number(sqlite3.capi.sqlite3_last_insert_rowid(db));
    return rows ? [rowsAffected, lastInsertId, rows] : [rowsAffected, lastInsertId];
  }

  // The function is exported by the engine but not named in its types.
  const { sqlite3_get_autocommit: autocommit } = sqlite3.wasm.exports as unknown as { sqlite3_get_autocommit(db: number): number };

  // All of the statements or none: its own transaction, or a savepoint inside the connection's open one.
  function transactionBatch(statements: BoundStatement[]): StatementAnswer[] {
    const outermost = autocommit(db.pointer!) !== 0;
    db.exec(outermost ? 'BEGIN IMMEDIATE' : 'SAVEPOINT velmar_batch');
    try {
      const results = statements.map((statement, index) => {
        let result: StatementAnswer;
        try {
          result = runWithRows(statement);
        } catch (error) {
          throw new BatchError(index, statements.length, error instanceof Error ? error.message : String(error));
        }
        const refusal = statement.refuseOnRow ? result[2]?.rows[0] : undefined;
        if (refusal) throw new BatchError(index, statements.length, String(refusal[0]));
        return result;
      });
      db.exec(outermost ? 'COMMIT' : 'RELEASE velmar_batch');
      return results;
    } catch (error) {
      if (outermost) {
        if (autocommit(db.pointer!) === 0) db.exec('ROLLBACK');
      } else db.exec('ROLLBACK TO velmar_batch; RELEASE velmar_batch');
      throw error;
    }
  }

  // Closes the connection and its file, with every statement finalized first.
  function close(): void {
    finalizeKept();
    db.close();
  }

  return { select, selectParts, readsOnly, execute, batch, batchEach, transactionBatch, close };
}

// The page's one connection: held connections are that same connection, the handle's ordering does the rest.
export function wasmBackend(sqlite3: Sqlite3Static, db: Database): SqlBackend {
  const statements = wasmStatements(sqlite3, db);
  const runner = {
    select: async (sql: string, values: BindValue[]) => rowObjects(statements.select(sql, values)),
    execute: async (sql: string, values: BindValue[]) => statements.execute(sql, values),
    batch: async (batch: BoundStatement[]) => statements.batch(batch),
    batchEach: async (batch: BoundStatement[]) => statements.batchEach(batch),
    transactionBatch: async (batch: BoundStatement[]) => statementResults(statements.transactionBatch(batch)),
  };
  return { ...runner, hold: async () => ({ ...runner, release: async () => undefined }) };
}

export function createWasmHandle(sqlite3: Sqlite3Static, db: Database, persistent: boolean): DbHandle {
  return createDbHandle(wasmBackend(sqlite3, db), persistent);
}
