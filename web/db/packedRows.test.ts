import { describe, expect, it } from 'vitest';
import { packedRowObjects, type PackedBlock } from './packedRows';

// Blocks as the shell's SQL plugin writes them for
// VALUES ('ж', 1, x'01ff', 'a"b', NULL), ('🎄', 2.5, x'', '', 'ё🎄ё'),
//   (NULL, 9007199254740993, NULL, 'id-1', 'Ёлка №5 «Ель» – ель — ёж, АЯаяпр' || char(160)):
// whole, and in parts of one row each. The Russian text comes in windows-1251, the rest of the text as UTF-8.
const columns = ['column1', 'column2', 'column3', 'column4', 'column5'];
const whole: PackedBlock = [
  'cfbanwfbawnfnac', 'a"bid-1', 'AAAAAAAA8D8AAAAAAAAEQAAAAAAAAEBD', '1AQIDAgAABAQh',
  '8J+OhNGR8J+OhNGR', '5qjr6uAguTUgq8Xr/LsgliDl6/wglyC45iwgwN/g/+/woA==', 'Af8=',
];
const inParts: PackedBlock[] = [
  ['cfban', 'a"b', 'AAAAAAAA8D8=', '1AQID', '', '5g==', 'Af8='],
  ['wfbaw', '', 'AAAAAAAABEA=', '1AgAABA==', '8J+OhNGR8J+OhNGR', '', ''],
  ['nfnac', 'id-1', 'AAAAAAAAQEM=', '1BCE=', '', 'qOvq4CC5NSCrxev8uyCWIOXr/CCXILjmLCDA3+D/7/Cg', ''],
];
const rows = [
  { column1: 'ж', column2: 1, column3: [1, 255], column4: 'a"b', column5: null },
  { column1: '🎄', column2: 2.5, column3: [], column4: '', column5: 'ё🎄ё' },
  // Past 2^53 an integer is the nearest double, as JSON.parse makes it.
  { column1: null, column2: 9007199254740992, column3: null, column4: 'id-1', column5: 'Ёлка №5 «Ель» – ель — ёж, АЯаяпр\u00a0' },
];

// A row of a long and a short text, the lengths as given.
const longText = (long: number, lengths: string) => ({
  columns: ['a', 'b'],
  rows: [['aa', `${'x'.repeat(long)}y`, '', lengths, '', '', ''] as PackedBlock],
});

describe('packedRowObjects', () => {
  it.each([
    ['no rows', { columns: ['a'], rows: [] }, []],
    ['cells of every kind, text of several scripts', { columns, rows: [whole] }, rows],
    ['the blocks of a select in parts, joined', { columns, rows: inParts }, rows],
    ['a repeated name keeps the last value', { columns: ['a', 'b', 'a'], rows: [['faf', 'x', 'AAAAAAAA8D8AAAAAAAAAQA==', '1AQ==', '', '', ''] as PackedBlock] }, [{ a: 2, b: 'x' }]],
    // An answer that went in no parts comes as text: the column names, the sizes of the block's strings, the strings.
    ['a whole answer as text, names escaped', '["\\u2116","w"]\n2,0,12,5,0,4,0\nfcAAAAAAAA8D8=1AQ==5g==', [{ '№': 1, w: 'ж' }]],
    ['a whole answer as text, every kind', `${JSON.stringify(columns)}\n${whole.map((part) => part.length).join(',')}\n${whole.join('')}`, rows],
    ['a whole answer of no rows as text', '["a","b"]', []],
    // A cell the same as the one above it takes nothing but its letter; blobs never repeat, so rows do not share one.
    ['cells the same as the ones above', { columns: ['a', 'b', 'c'], rows: [['afbrrbarn', 'xy', 'AAAAAAAA8D8=', '1AQEBAQ==', '', '', 'AQE='] as PackedBlock] }, [
      { a: 'x', b: 1, c: [1] }, { a: 'x', b: 1, c: [1] }, { a: 'y', b: 1, c: null },
    ]],
    // A block's lengths take the bytes its largest needs.
    ['lengths in two bytes, past 255', longText(300, '2LAEBAA=='), [{ a: 'x'.repeat(300), b: 'y' }]],
    ['lengths in four bytes, past 65,535', longText(65_536, '4AAABAAEAAAA='), [{ a: 'x'.repeat(65_536), b: 'y' }]],
  ])('%s', (_, packed, expected) => {
    expect(packedRowObjects(packed)).toStrictEqual(expected);
  });

  it('makes each row its own object, keys in column order', () => {
    const objects = packedRowObjects({ columns, rows: inParts });
    expect(objects.map((row) => Object.keys(row))).toEqual([columns, columns, columns]);
    objects[0].column1 = 'changed';
    (objects[0].column3 as number[]).push(7);
    expect(packedRowObjects({ columns, rows: inParts })[0]).toStrictEqual(rows[0]);
    expect(objects[1]).toStrictEqual(rows[1]);
  });
});
