import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { localDayRange, localDayStart } from './localDays';

// A zone five hours east of UTC all year: local midnight is 19:00 UTC of the day before.
const savedZone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'Asia/Tashkent';
});
afterAll(() => {
  process.env.TZ = savedZone;
});

describe('local days as instants', () => {
  it.each<[string, Date | string, number, string]>([
    ['a calendar date', '2026-03-01', 0, '2026-02-28T19:00:00.000Z'],
    ['a time late in the day', new Date('2026-03-01T18:30:00Z'), 0, '2026-02-28T19:00:00.000Z'],
    ['a time just after local midnight', new Date('2026-02-28T19:30:00Z'), 0, '2026-02-28T19:00:00.000Z'],
    ['the day after, across a month end', '2026-02-28', 1, '2026-02-28T19:00:00.000Z'],
    ['the day before', '2026-03-01', -1, '2026-02-27T19:00:00.000Z'],
  ])('%s', (_name, day, later, expected) => {
    expect(localDayStart(day, later)).toBe(expected);
  });

  it('refuses text that is no calendar date', () => {
    expect(() => localDayStart('1.3.2026')).toThrow(RangeError);
  });

  it.each<[string, string | undefined, string | undefined, { from?: string; to?: string }]>([
    ['one day', '2026-03-01', '2026-03-01', { from: '2026-02-28T19:00:00.000Z', to: '2026-03-01T19:00:00.000Z' }],
    ['February', '2026-02-01', '2026-02-28', { from: '2026-01-31T19:00:00.000Z', to: '2026-02-28T19:00:00.000Z' }],
    ['open at the end', '2026-03-01', undefined, { from: '2026-02-28T19:00:00.000Z' }],
    ['open at the start', undefined, '2026-03-01', { to: '2026-03-01T19:00:00.000Z' }],
  ])('%s: from the first local midnight to the one after the last day', (_name, first, last, expected) => {
    expect(localDayRange(first, last)).toEqual(expected);
  });
});
