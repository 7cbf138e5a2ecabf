import { describe, expect, it } from 'vitest';
import { rowObjects } from './rowSet';

describe('rowObjects', () => {
  it.each([
    ['no rows', ['a'], [], []],
    ['no columns', [], [[], []], [{}, {}]],
    ['values of every type', ['i', 'r', 'n', 't', 'b'], [[1, 1.5, null, 'т', [0, 255]]], [{ i: 1, r: 1.5, n: null, t: 'т', b: [0, 255] }]],
    ['a repeated name keeps the last value', ['a', 'b', 'a'], [[1, 2, 3]], [{ a: 3, b: 2 }]],
  ])('%s', (_, columns, rows, expected) => {
    expect(rowObjects({ columns, rows })).toStrictEqual(expected);
  });

  it('keeps the columns in their order, each row its own object', () => {
    const objects = rowObjects({ columns: ['z', 'a', 'm', 'a'], rows: [[1, 2, 3, 4], [5, 6, 7, 8]] });
    expect(objects.map((row) => Object.keys(row))).toEqual([['z', 'a', 'm'], ['z', 'a', 'm']]);
    objects[0].z = 'changed';
    delete objects[0].m;
    expect(objects[1]).toStrictEqual({ z: 5, a: 8, m: 7 });
    expect(rowObjects({ columns: ['z'], rows: [[9]] })).toStrictEqual([{ z: 9 }]);
  });
});
