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
