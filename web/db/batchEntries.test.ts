import { describe, expect, it } from 'vitest';
import { batchEntries, boundStatements } from './batchEntries';

describe('batch entries', () => {
  it('send each query text once and stand for the same statements', () => {
    const insert = 'INSERT INTO t VALUES (?)';
    const update = 'UPDATE t SET n = ?';
    const statements = [insert, insert, update, insert, update, 'DELETE FROM t'].map((sql, i) => ({ sql, values: [i] }));
    const entries = batchEntries(statements);
    expect(entries).toEqual([[insert, [0]], [0, [1]], [update, [2]], [0, [3]], [2, [4]], ['DELETE FROM t', [5]]]);
    expect(boundStatements(JSON.parse(JSON.stringify(entries)))).toEqual(statements);
  });

  it.each([
    ['not an array', { sql: 'x' }],
    ['an entry without values', [['SELECT 1']]],
    ['values that are not an array', [['SELECT ?', 1]]],
    ['a value that cannot be bound', [['SELECT ?', [{}]]]],
    ['a position of a later entry', [[1, []], ['SELECT 1', []]]],
    ['the own position', [['SELECT 1', []], [1, []]]],
    ['a negative position', [['SELECT 1', []], [-1, []]]],
    ['a fractional position', [['SELECT 1', []], [0.5, []]]],
    ['a query of another type', [[null, []]]],
  ])('refuse %s', (_, entries) => {
    expect(() => boundStatements(entries)).toThrow(/^malformed batch/);
  });
});
