import { describe, expect, it } from 'vitest';
import { formatPackagedQty, hasPackaging, splitIntoPackages, toBaseQty, validatePackaging, type PackagingFields } from './packaging';

const pack = { packageName: 'Упаковка', packageShortName: 'уп.', packageSize: 10 };
const box = { packageName: 'Коробка', packageShortName: 'кор', packageSize: 24 };
const none: PackagingFields = { packageName: null, packageShortName: null, packageSize: null };

describe('packaging', () => {
  it.each<[PackagingFields, boolean]>([
    [box, true],
    [{ ...box, packageSize: 1 }, false],
    [{ ...box, packageSize: '10' as unknown as number }, false],
    [{ ...box, packageSize: Number.NaN }, false],
    [{ ...box, packageShortName: '  ' }, false],
    [none, false],
  ])('hasPackaging(%j) is %s', (item, expected) => {
    expect(hasPackaging(item)).toBe(expected);
  });

  it.each<[PackagingFields, string | null]>([
    [none, null],
    [{ packageName: '', packageShortName: ' ', packageSize: null }, null],
    [{ ...none, packageSize: 24 }, 'Packaging name and short name are required'],
    [{ ...box, packageSize: 1 }, 'Package size must be a number greater than 1'],
    [{ ...box, packageSize: null }, 'Package size must be a number greater than 1'],
    [box, null],
  ])('validatePackaging(%j)', (item, expected) => {
    expect(validatePackaging(item)).toBe(expected);
  });

  it.each([
    [25, 10, { packages: 2, units: 5 }],
    [2.5, 10, { packages: 0, units: 2.5 }],
    [-25, 10, { packages: -2, units: -5 }],
  ])('splitIntoPackages(%d, %d)', (qty, size, expected) => {
    expect(splitIntoPackages(qty, size)).toEqual(expected);
  });

  it('toBaseQty takes fractional packages', () => {
    expect(toBaseQty(0.5, 3, 24)).toBe(15);
    expect(toBaseQty(2, 5, 10)).toBe(25);
  });

  it.each<[number, PackagingFields, string, string]>([
    [25, pack, 'шт', '2 уп. + 5 шт'],
    [20, pack, 'шт', '2 уп.'],
    [0, pack, 'шт', '0 шт'],
    [7, pack, 'шт', '7 шт'],
    [-25, pack, 'шт', '-2 уп. + -5 шт'],
    [30, box, 'шт', '1 кор + 6 шт'],
    [5, none, '', '5'],
    [1.5, none, 'кг', '1,5 кг'],
    [1234.5, none, 'кг', '1\u00a0234,5 кг'],
    [10.1, pack, 'шт', '1 уп. + 0,1 шт'],
    [20.000000000000004, pack, 'шт', '2 уп.'],
  ])('formatPackagedQty(%d, %j, %s) is %j', (qty, item, label, expected) => {
    expect(formatPackagedQty(qty, item, label)).toBe(expected);
  });
});
