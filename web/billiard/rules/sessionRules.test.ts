import { describe, expect, it } from 'vitest';
import type { BilliardSession, BilliardTariff } from '../types';
import { proportionalAmount } from './amounts';
import { formatDurationMinutes, formatElapsed, formatMinutesSeconds, minutesSince } from './durations';
import { scheduledEnd, suggestedAmount } from './sessionEnd';

const tariff = (id: string, durationMinutes: number, price: number): BilliardTariff => ({
  id,
  businessId: 'b1',
  name: id,
  durationMinutes,
  price,
  sortOrder: 0,
  createdAt: '',
  updatedAt: '',
});

const session = (over: Partial<BilliardSession>): BilliardSession => ({
  id: 's1',
  businessId: 'b1',
  tableId: 't1',
  tariffId: null,
  startedAt: '2026-03-01T10:00:00.000Z',
  endedAt: null,
  durationMinutes: null,
  ratePerHour: 0,
  scheduledEndAt: null,
  isUnlimited: true,
  amount: null,
  paymentMethod: null,
  counterpartyId: null,
  note: null,
  financeTransactionId: null,
  createdAt: '',
  updatedAt: '',
  ...over,
});

const at = (minutes: number) => Date.parse('2026-03-01T10:00:00.000Z') + minutes * 60_000;

describe('the amount suggested at the end', () => {
  it.each([
    { what: 'open game, 95 min of 1200 per 60', elapsed: 95, tariffs: [tariff('h', 60, 1200)], tariffId: 'h', unlimited: true, expected: 1900 },
    { what: 'open game, 23 min of 600 per 30 (float trap)', elapsed: 23.9, tariffs: [tariff('h', 30, 600)], tariffId: 'h', unlimited: true, expected: 460 },
    { what: 'open game, 7 min of 1000 per 60 rounds up', elapsed: 7, tariffs: [tariff('h', 60, 1000)], tariffId: 'h', unlimited: true, expected: 117 },
    { what: 'timed game: the tariff price', elapsed: 40, tariffs: [tariff('h', 30, 600)], tariffId: 'h', unlimited: false, expected: 600 },
    { what: 'tariff deleted: nothing', elapsed: 40, tariffs: [], tariffId: 'h', unlimited: false, expected: null },
    { what: 'open game without tariff: nothing', elapsed: 40, tariffs: [tariff('h', 30, 600)], tariffId: null, unlimited: true, expected: null },
  ])('$what', ({ elapsed, tariffs, tariffId, unlimited, expected }) => {
    expect(suggestedAmount(session({ tariffId, isUnlimited: unlimited }), tariffs, at(elapsed))).toBe(expected);
  });

  it('never suggests a negative amount for a start ahead of the clock', () => {
    expect(proportionalAmount(-5, 60, 1200)).toBe(0);
  });
});

describe('a timed game that ran out', () => {
  it('ends at its scheduled end with its scheduled minutes however late it is noticed', () => {
    const game = session({ tariffId: 'h', isUnlimited: false, scheduledEndAt: '2026-03-01T10:30:00.000Z' });
    expect(scheduledEnd(game, [tariff('h', 30, 600)])).toEqual({ endedAt: '2026-03-01T10:30:00.000Z', durationMinutes: 30, amount: 600 });
  });

  it('ends without income when its tariff is gone', () => {
    const game = session({ tariffId: 'gone', isUnlimited: false, scheduledEndAt: '2026-03-01T10:30:00.000Z' });
    expect(scheduledEnd(game, []).amount).toBe(0);
  });
});

describe('time on the cards', () => {
  it.each([
    [45, '45 мин'],
    [120, '2 ч'],
    [90, '1 ч 30 мин'],
    [1530, '25 ч 30 мин'],
  ])('%i minutes read "%s" in Russian', (minutes, text) => expect(formatDurationMinutes(minutes)).toBe(text));

  it.each([
    [-5, '00:00'],
    [299, '04:59'],
    [7200, '120:00'],
  ])('%i seconds left read %s', (seconds, text) => expect(formatMinutesSeconds(seconds)).toBe(text));

  it('counts a start ahead of this device clock as nothing played', () => {
    expect(minutesSince('2026-03-01T10:10:00.000Z', at(0))).toBe(0);
    expect(formatElapsed('2026-03-01T10:10:00.000Z', at(0))).toBe('00:00:00');
    expect(formatElapsed('2026-03-01T10:00:00.000Z', at(100 * 60 + 0.5))).toBe('100:00:30');
  });
});
