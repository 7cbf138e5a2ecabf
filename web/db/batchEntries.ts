// A batch as both back-ends receive it: one [query, values] per statement, where a query an earlier statement
// already carries is sent as that statement's position (from 0), so a run of one statement sends its text once.
// A check of a transaction batch carries `true` third.
import type { BindValue, BoundStatement } from './dbHandle';

export type BatchEntry = [query: string | number, values: BindValue[]] | [query: string | number, values: BindValue[], refuseOnRow: true];

export function batchEntries(statements: readonly BoundStatement[]): BatchEntry[] {
  const firstWith = new Map<string, number>();
  return statements.map(({ sql, values, refuseOnRow }, index) => {
    const earlier = firstWith.get(sql);
    const query = earlier ?? sql;
    if (earlier === undefined) firstWith.set(sql, index);
    return refuseOnRow ? [query, values, true] : [query, values];
  });
}

const isBindValue = (value: unknown) => value === null || typeof value === 'string' || typeof value === 'number';

// The statements the entries stand for; a malformed entry is refused before any statement could run.
export function boundStatements(entries: unknown): BoundStatement[] {
  if (!Array.isArray(entries)) throw new Error('malformed batch: expected an array of [query, values]');
  const statements: BoundStatement[] = [];
  entries.forEach((entry: unknown, index) => {
    const fault = (problem: string) => new Error(`malformed batch: entry ${index + 1} ${problem}`);
    if (!Array.isArray(entry) || entry.length < 2 || entry.length > 3 || (entry.length === 3 && entry[2] !== true)) throw fault('is not [query, values] or [query, values, true]');
    const [query, values, refuseOnRow] = entry as unknown[];
    if (!Array.isArray(values) || !values.every(isBindValue)) throw fault('has values that are not an array of strings, numbers and nulls');
    const check = refuseOnRow === true ? { refuseOnRow: true } : {};
    if (typeof query === 'string') statements.push({ sql: query, values, ...check });
    else if (Number.isInteger(query) && (query as number) >= 0 && (query as number) < index) statements.push({ sql: statements[query as number].sql, values, ...check });
    else throw fault('has a query that is neither a text nor the position of an earlier entry');
  });
  return statements;
}
