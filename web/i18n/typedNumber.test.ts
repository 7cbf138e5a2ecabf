import { describe, expect, it } from 'vitest';
import { parseTypedNumber } from './typedNumber';

describe('parseTypedNumber', () => {
  it.each<[string, number | null]>([
    ['12,5', 12.5],
    ['12.5', 12.5],
    [' 7 ', 7],
    ['1 234,50', 1234.5],
    ['1\u00a0234,5', 1234.5],
    ['1\u202f234\u202f567', 1234567],
    ['1.234,5', 1234.5],
    ['1,234.5', 1234.5],
    ['-0,145', -0.145],
    [',5', 0.5],
    ['', null],
    ['   ', null],
  ])('"%s" is %s', (text, expected) => {
    expect(parseTypedNumber(text)).toBe(expected);
  });

  it.each(['abc', '1,2,3', '12,5 кг', '1e3', '--1', '.'])('"%s" is no number', (text) => {
    expect(parseTypedNumber(text)).toBeNaN();
  });
});
