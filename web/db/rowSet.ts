// Rows as both back-ends answer a select: the column names once, each row as an array of its values.
export type Row = Record<string, unknown>;

export interface RowSet {
  columns: string[];
  rows: unknown[][];
}

// The row objects callers get, keyed by column name (a repeated name keeps the last value, as SQLite's own
// wrappers do). Each row starts as a copy of one object that already has every column: the engine then makes it
// in one allocation of its final shape, where adding the columns one by one grows it several times.
export function rowObjects({ columns, rows }: RowSet): Row[] {
  const objects = new Array<Row>(rows.length);
  const width = columns.length;
  const shape = rowShape(columns);
  for (let index = 0; index < rows.length; index += 1) {
    const values = rows[index];
    const row: Row = { ...shape };
    for (let column = 0; column < width; column += 1) row[columns[column]] = values[column];
    objects[index] = row;
  }
  return objects;
}

// The object every row of these columns starts as a copy of.
export function rowShape(columns: string[]): Row {
  const shape: Row = {};
  for (const column of columns) shape[column] = null;
  return shape;
}
