// A DbHandle over one connection of SQLite's WebAssembly build (the browser back-end and the tests).
import type { Database, PreparedStatement, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { BatchError } from './batchError';
import { createDbHandle, type BindValue, type BoundStatement, type SqlBackend, type StatementFailure } from './dbHandle';
import { rowObjects, type RowSet } from './rowSet';
import type { DbHandle, ExecuteResult } from './types';

// oo1 prefixes SQLite's message with the result code ("SQLITE_ERROR: sqlite3 result code 1: ...").
const resultCodePrefix = /^SQLITE_[A-Z_]+: sqlite3 result code \d+: /;

function withSqliteMessage(error: unknown): Error {
  if (!(error instanceof Error)) return new Error(String(error));
  const message = error.message.replace(resultCodePrefix, '');
  return message === error.message ? error : new Error(message, { cause: error });
}

type ColumnExports = Record<
  'sqlite3_column_type' | 'sqlite3_column_int64' | 'sqlite3_column_double' | 'sqlite3_column_text' | 'sqlite3_column_blob' | 'sqlite3_column_bytes',
  (statement: number, column: number) => number | bigint
>;

// Reads result values straight from the engine's exports (the wrapped accessors take about half of a large read).
// Integers beyond 2^53 and blobs get the same form as from the desktop plugin (number, array of bytes).
export function columnReader(sqlite3: Sqlite3Static): (statement: number, column: number) => unknown {
  const engine = sqlite3.wasm.exports as ColumnExports;
  const { SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB } = sqlite3.capi;
  const decoder = new TextDecoder();
  // The start of the value is read before its size, as SQLite asks.
  const bytes = (statement: number, column: number, start: number) =>
    sqlite3.wasm.heap8u().subarray(start, start + Number(engine.sqlite3_column_bytes(statement, column)));
  return (statement, column) => {
    switch (engine.sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        return Number(engine.sqlite3_column_int64(statement, column));
      case SQLITE_FLOAT:
        return engine.sqlite3_column_double(statement, column);
      case SQLITE_TEXT:
        return decoder.decode(bytes(statement, column, Number(engine.sqlite3_column_text(statement, column))));
      case SQLITE_BLOB:
        return Array.from(bytes(statement, column, Number(engine.sqlite3_column_blob(statement, column))));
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

  function keep(sql: string, statement: PreparedStatement): void {
    if (sql.length > LONGEST_CACHED_TEXT) {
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
  return function withStatement<T>(sql: string, step: (statement: PreparedStatement) => T, several: () => T): T {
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
  };
}

// Sets the connection up as every connection of the program is (foreign keys enforced) and runs its statements.
export function wasmStatements(sqlite3: Sqlite3Static, db: Database) {
  db.exec('PRAGMA foreign_keys = ON');
  const readColumn = columnReader(sqlite3);
  const withStatement = statementCache(sqlite3, db);

  function readRows(statement: PreparedStatement, values: BindValue[]): RowSet {
    if (values.length > 0) statement.bind(values);
    const pointer = statement.pointer!;
    const rows: unknown[][] = [];
    let columns: string[] | undefined;
    while (statement.step()) {
      // Named after the first step: a kept statement is prepared anew there when the schema changed since.
      columns ??= statement.getColumnNames();
      const row = new Array<unknown>(columns.length);
      for (let index = 0; index < columns.length; index += 1) row[index] = readColumn(pointer, index);
      rows.push(row);
    }
    // A statement without columns (a write run through select) answers no rows, as the shell's plugin does.
    return { columns: columns ?? (statement.columnCount === 0 ? [] : statement.getColumnNames()), rows };
  }

  // Only the first statement of a text is read, as SQLite prepares it.
  function select(sql: string, values: BindValue[]): RowSet {
    try {
      return withStatement(
        sql,
        (statement) => readRows(statement, values),
        () => {
          const statement = db.prepare(sql);
          try {
            return readRows(statement, values);
          } finally {
            statement.finalize();
          }
        },
      );
    } catch (error) {
      throw withSqliteMessage(error);
    }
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

  return { select, execute, batch, batchEach };
}

// The page's one connection: held connections are that same connection, the handle's ordering does the rest.
export function wasmBackend(sqlite3: Sqlite3Static, db: Database): SqlBackend {
  const statements = wasmStatements(sqlite3, db);
  const runner = {
    select: async (sql: string, values: BindValue[]) => rowObjects(statements.select(sql, values)),
    execute: async (sql: string, values: BindValue[]) => statements.execute(sql, values),
    batch: async (batch: BoundStatement[]) => statements.batch(batch),
    batchEach: async (batch: BoundStatement[]) => statements.batchEach(batch),
  };
  return { ...runner, hold: async () => ({ ...runner, release: async () => undefined }) };
}

export function createWasmHandle(sqlite3: Sqlite3Static, db: Database, persistent: boolean): DbHandle {
  return createDbHandle(wasmBackend(sqlite3, db), persistent);
}
