import type { BatchStatement, SqlValue } from './types';

// Many rows per statement, kept well under SQLite's limit of bound values.
const MAX_VALUES_PER_STATEMENT = 900;

export function rowChunks<T>(rows: readonly T[], valuesPerRow: number): T[][] {
  const size = Math.max(1, Math.floor(MAX_VALUES_PER_STATEMENT / valuesPerRow));
  const chunks: T[][] = [];
  for (let start = 0; start < rows.length; start += size) chunks.push(rows.slice(start, start + size));
  return chunks;
}

export function placeholders(rowCount: number, valuesPerRow: number): string {
  const row = `(${Array.from({ length: valuesPerRow }, () => '?').join(', ')})`;
  return Array.from({ length: rowCount }, () => row).join(', ');
}

// `head` VALUES (...), (...) `tail` for the rows, as few statements as the limit of bound values allows; run
// them with executeAll. Every row has the same number of values.
export function multiRowStatements(head: string, rows: readonly SqlValue[][], tail = ''): BatchStatement[] {
  if (rows.length === 0) return [];
  const valuesPerRow = rows[0].length;
  return rowChunks(rows, valuesPerRow).map((chunk) => {
    const values: SqlValue[] = [];
    for (const row of chunk) for (const value of row) values.push(value);
    return { sql: `${head} VALUES ${placeholders(chunk.length, valuesPerRow)}${tail ? ` ${tail}` : ''}`, values };
  });
}
