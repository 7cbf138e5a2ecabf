import { afterEach, describe, expect, it, vi } from 'vitest';
import { formatMoney, setCurrentCurrency } from './formatMoney';
import { formatNumber } from './formatNumber';
import { formatQuantity, formatSignedQuantity } from './formatQuantity';
import { addDaysIsoDate, formatDate, formatDateTime, formatRelativeTime, formatTime, toLocalIsoDate } from './formatDate';
import { useUiStore } from '@/app/stores/useUiStore';

const NBSP = '\u00a0';
const nb = (text: string) => text.replace(/ /g, NBSP);

afterEach(() => {
  setCurrentCurrency('KZT');
  useUiStore.setState({ locale: 'ru' });
  vi.restoreAllMocks();
});

describe('formatQuantity', () => {
  it.each([
    [5.5, '5,5', '+5,5'],
    [0.75, '0,75', '+0,75'],
    [2.5, '2,5', '+2,5'],
    [1234.5678, '1 234,568', '+1 234,568'],
    [-0.04999999999999982, '-0,05', '-0,05'],
    [-0, '0', '0'],
    [-0.0001, '0', '0'],
    [0.0004, '0', '0'],
  ])('%d → "%s", signed "%s"', (qty, shown, signed) => {
    expect(formatQuantity(qty)).toBe(nb(shown));
    expect(formatSignedQuantity(qty)).toBe(nb(signed));
  });
});

describe('formatMoney', () => {
  it.each([
    ['KZT', 1234.5, '1 235 ₸'],
    ['USD', 1234.5, '1 234,50 $'],
    ['EUR', 1234.5, '1 234,50 €'],
    ['JPY', 1234.5, '1 235 ¥'],
    ['UZS', 1000000, '1 000 000 UZS'],
    ['usd', -0.5, '-0,50 $'],
    ['KZT', -0, '0 ₸'],
    ['KZT', -0.4, '0 ₸'],
    ['USD', -0.001, '0,00 $'],
  ])('%s %d → %s', (code, amount, expected) => {
    setCurrentCurrency(code);
    expect(formatMoney(amount)).toBe(nb(expected));
  });

  it.each([[''], ['XX'], ['12A'], [null], [undefined]])('an invalid code %j keeps the previous currency', (code) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    setCurrentCurrency('EUR');
    setCurrentCurrency(code as string);
    expect(formatMoney(10)).toBe(nb('10,00 €'));
  });

  it('is the same whatever the interface language', () => {
    useUiStore.setState({ locale: 'en' });
    setCurrentCurrency('USD');
    expect(formatMoney(1234.5)).toBe(nb('1 234,50 $'));
  });
});

describe('formatNumber', () => {
  it.each([
    [2.5, 0, '3'],
    [2.5, 2, '2,50'],
    [1234567.891, 2, '1 234 567,89'],
    [-1234, 0, '-1 234'],
    [0, 0, '0'],
    [-0, 0, '0'],
    [-0.01, 1, '0,0'],
  ])('%d with %d decimals → %s', (value, decimals, expected) => {
    expect(formatNumber(value, decimals)).toBe(nb(expected));
  });
});

describe('formatRelativeTime', () => {
  const now = new Date('2026-03-10T12:00:00.000Z');
  const ago = (ms: number) => new Date(now.getTime() - ms);

  it.each([
    ['59 seconds ago', ago(59_000), 'ru', 'только что'],
    ['a future time', ago(-3_600_000), 'ru', 'только что'],
    ['5 minutes ago', ago(5 * 60_000), 'ru', '5 мин назад'],
    ['90 minutes ago', ago(90 * 60_000), 'ru', '1 ч назад'],
    ['90 minutes ago in English', ago(90 * 60_000), 'en', '1 h ago'],
    ['23 hours 59 minutes ago', ago((24 * 60 - 1) * 60_000), 'ru', '23 ч назад'],
  ])('%s', (_name, time, locale, expected) => {
    useUiStore.setState({ locale: locale as 'ru' | 'en' });
    expect(formatRelativeTime(time, now)).toBe(expected);
  });

  it('26 hours ago gives the date', () => {
    const time = ago(26 * 3_600_000);
    expect(formatRelativeTime(time, now)).toBe(formatDate(time));
  });
});

describe('formatDate and formatDateTime', () => {
  it('formats a moment in local time', () => {
    const moment = new Date(2026, 11, 14, 9, 5);
    expect(formatDate(moment)).toBe('14.12.2026');
    expect(formatDateTime(moment)).toBe('14.12.2026, 09:05');
    expect(formatTime(moment)).toBe('09:05');
  });

  it.each([['not a date'], ['2026-13-45T99:00']])('shows an unreadable text %j as given', (text) => {
    expect(formatDate(text)).toBe(text);
    expect(formatDateTime(text)).toBe(text);
    expect(formatTime(text)).toBe(text);
  });
});

// Time zones are switched per case; Node reads TZ anew when it changes.
describe.each(['America/Los_Angeles', 'Asia/Almaty', 'UTC'])('calendar dates in %s', (zone) => {
  const originalZone = process.env.TZ;
  const inZone = (fn: () => void) => {
    process.env.TZ = zone;
    try {
      fn();
    } finally {
      process.env.TZ = originalZone;
    }
  };

  it('a bare calendar date shows that day', () =>
    inZone(() => {
      expect(formatDate('2026-03-01')).toBe('01.03.2026');
      expect(formatDateTime('2026-03-01')).toBe('01.03.2026, 00:00');
    }));

  it('toLocalIsoDate gives the local date, not the UTC one', () =>
    inZone(() => {
      const justAfterLocalMidnight = new Date(2026, 2, 2, 0, 30);
      expect(toLocalIsoDate(justAfterLocalMidnight)).toBe('2026-03-02');
      const lateEvening = new Date(2026, 2, 2, 23, 30);
      expect(toLocalIsoDate(lateEvening)).toBe('2026-03-02');
    }));

  // Start moments are built inside the zone: [year, month index, day, hour, minute].
  it.each([
    [-6, [2024, 2, 3, 12, 0], '2024-02-26'],
    [1, [2026, 11, 31, 23, 59], '2027-01-01'],
    [30, [2026, 0, 31, 0, 10], '2026-03-02'],
  ] as const)('addDaysIsoDate(%d)', (days, [y, m, d, h, min], expected) =>
    inZone(() => expect(addDaysIsoDate(days, new Date(y, m, d, h, min))).toBe(expected)));
});
