import { describe, expect, it } from 'vitest';
import { parseTypedDate, typedDateText } from './typedDate';

describe('a typed date', () => {
  it.each([
    ['16.12.2026', false, '2026-12-16'],
    ['1.2.2026', false, '2026-02-01'],
    [' 16/12/2026 ', false, '2026-12-16'],
    ['2026-12-16', false, '2026-12-16'],
    ['', false, ''],
    ['29.02.2028', false, '2028-02-29'],
    ['29.02.2026', false, null],
    ['31.04.2026', false, null],
    ['12/16/2026', false, null],
    ['16.12.26', false, null],
    ['16.12', false, null],
    ['16.12.2026 9:05', true, '2026-12-16T09:05'],
    ['2026-12-16T14:05', true, '2026-12-16T14:05'],
    ['16.12.2026', true, null],
    ['16.12.2026 24:00', true, null],
    ['16.12.2026 14:60', true, null],
  ])('"%s" (time %s) is %j', (text, withTime, value) => {
    expect(parseTypedDate(text, withTime)).toBe(value);
  });

  it.each([
    ['2026-12-16', '16.12.2026'],
    ['2026-12-16T14:05', '16.12.2026 14:05'],
    ['2026-12-16T14:05:30', '16.12.2026 14:05'],
    ['', ''],
  ])('%j shows as "%s" and reads back', (value, text) => {
    expect(typedDateText(value)).toBe(text);
    expect(parseTypedDate(text, value.includes('T'))).toBe(value.slice(0, 16));
  });
});
