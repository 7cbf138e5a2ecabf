import { describe, expect, it } from 'vitest';
import { packedRowObjects, type PackedBlock } from './packedRows';

// Blocks as the shell's SQL plugin writes them for
// VALUES ('ж', 1, x'01ff', 'a"b', NULL), ('🎄', 2.5, x'', '', 'ё🎄ё'),
//   (NULL, 9007199254740993, NULL, 'id-1', 'Ёлка №5 «Ель» – ель — ёж, АЯаяпр' || char(160)):
// whole, and in parts of one row each. The Russian text comes in windows-1251, the rest of the text as UTF-8; 1 as an
// integer, 2.5 as 250 hundredths, 2^53 + 1 as a double.
const columns = ['column1', 'column2', 'column3', 'column4', 'column5'];
const whole: PackedBlock = [
  'cibanwhbawnfnac', 'a"bid-1', 'AAAAAAAAQEM=', '2AQD6AA==', '1AQIDAgAABAQh',
  '8J+OhNGR8J+OhNGR', '5qjr6uAguTUgq8Xr/LsgliDl6/wglyC45iwgwN/g/+/woA==', 'Af8=',
];
const inParts: PackedBlock[] = [
  ['ciban', 'a"b', '', '1AQ==', '1AQID', '', '5g==', 'Af8='],
  ['whbaw', '', '', '2+gA=', '1AgAABA==', '8J+OhNGR8J+OhNGR', '', ''],
  ['nfnac', 'id-1', 'AAAAAAAAQEM=', '1', '1BCE=', '', 'qOvq4CC5NSCrxev8uyCWIOXr/CCXILjmLCDA3+D/7/Cg', ''],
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
  rows: [['aa', `${'x'.repeat(long)}y`, '', '1', lengths, '', '', ''] as PackedBlock],
});

describe('packedRowObjects', () => {
  it.each([
    ['no rows', { columns: ['a'], rows: [] }, []],
    ['cells of every kind, text of several scripts', { columns, rows: [whole] }, rows],
    ['the blocks of a select in parts, joined', { columns, rows: inParts }, rows],
    ['a repeated name keeps the last value', { columns: ['a', 'b', 'a'], rows: [['faf', 'x', 'AAAAAAAA8D8AAAAAAAAAQA==', '1', '1AQ==', '', '', ''] as PackedBlock] }, [{ a: 2, b: 'x' }]],
    // An answer that went in no parts comes as text: the column names, the sizes of the block's strings, the strings.
    ['a whole answer as text, names escaped', '["\\u2116","w"]\n2,0,0,5,5,0,4,0\nic1AQ==1AQ==5g==', [{ '№': 1, w: 'ж' }]],
    ['a whole answer as text, every kind', `${JSON.stringify(columns)}\n${whole.map((part) => part.length).join(',')}\n${whole.join('')}`, rows],
    ['a whole answer of no rows as text', '["a","b"]', []],
    // A cell the same as the one above it takes nothing but its letter; blobs never repeat, so rows do not share one.
    ['cells the same as the ones above', { columns: ['a', 'b', 'c'], rows: [['afbrrbarn', 'xy', 'AAAAAAAA8D8=', '1', '1AQEBAQ==', '', '', 'AQE='] as PackedBlock] }, [
      { a: 'x', b: 1, c: [1] }, { a: 'x', b: 1, c: [1] }, { a: 'y', b: 1, c: null },
    ]],
    // Integers and hundredths take the bytes every one of the block's needs, signed; a row of the letters of the
    // row before is "=".
    ['integers in one byte', { columns: ['a', 'b'], rows: [['hi', '', '', '1gH8=', '1', '', '', ''] as PackedBlock] }, [{ a: -1.28, b: 127 }]],
    ['integers in two bytes, rows of the same letters', { columns: ['a', 'b'], rows: [['ih==', '', '', '2///KOiwBAIAHAAEA', '1', '', '', ''] as PackedBlock] }, [
      { a: -1, b: 150.5 }, { a: 300, b: -327.68 }, { a: 7, b: 0.01 },
    ]],
    ['integers in four bytes', { columns: ['a', 'b'], rows: [['ii', '', '', '4////fwAAAIA=', '1', '', '', ''] as PackedBlock] }, [{ a: 2147483647, b: -2147483648 }]],
    ['a row of the same letters as the one before reads its cells anew', { columns: ['a', 'b'], rows: [['anrn=an=', 'xyz', '', '1', '1AQEB', '', '', ''] as PackedBlock] }, [
      { a: 'x', b: null }, { a: 'x', b: null }, { a: 'x', b: null }, { a: 'y', b: null }, { a: 'z', b: null },
    ]],
    // "p" and "q" cells start with as many characters of the text above as their first length says.
    ['text after a prefix of the text above', { columns: ['a', 'b'], rows: [['acpqqr', 'SKU-101', '', '1', '1BgcFAQYBBQE=', '', '0u7i4PAgMTLm', ''] as PackedBlock] }, [
      { a: 'SKU-10', b: 'Товар 1' }, { a: 'SKU-11', b: 'Товар 2' }, { a: 'SKU-1ж', b: 'Товар 2' },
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
