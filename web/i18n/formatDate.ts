import { translate, fillPlaceholders } from './translate';

export type DateInput = Date | string;

const CALENDAR_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

// A bare calendar date is that day wherever the user is; any other text is an ISO-8601 time.
function toDate(value: DateInput): Date {
  if (value instanceof Date) return value;
  const calendar = CALENDAR_DATE.exec(value);
  if (calendar) return new Date(Number(calendar[1]), Number(calendar[2]) - 1, Number(calendar[3]));
  return new Date(value);
}

const pad2 = (n: number) => String(n).padStart(2, '0');

function dateText(date: Date): string {
  return `${pad2(date.getDate())}.${pad2(date.getMonth() + 1)}.${date.getFullYear()}`;
}

// An unreadable value is shown as given rather than as "Invalid Date".
function unreadable(value: DateInput): string {
  return typeof value === 'string' ? value : '';
}

export function formatDate(value: DateInput): string {
  const date = toDate(value);
  return Number.isNaN(date.getTime()) ? unreadable(value) : dateText(date);
}

export function formatDateTime(value: DateInput): string {
  const date = toDate(value);
  if (Number.isNaN(date.getTime())) return unreadable(value);
  return `${dateText(date)}, ${pad2(date.getHours())}:${pad2(date.getMinutes())}`;
}

export function formatTime(value: DateInput): string {
  const date = toDate(value);
  return Number.isNaN(date.getTime()) ? unreadable(value) : `${pad2(date.getHours())}:${pad2(date.getMinutes())}`;
}

export function formatRelativeTime(value: DateInput, now: Date = new Date()): string {
  const date = toDate(value);
  if (Number.isNaN(date.getTime())) return unreadable(value);
  const minutes = Math.floor((now.getTime() - date.getTime()) / 60_000);
  if (minutes < 1) return translate('format.relative.justNow', 'только что');
  if (minutes < 60) return fillPlaceholders(translate('format.relative.minAgo', '{count} мин назад'), { count: minutes });
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return fillPlaceholders(translate('format.relative.hoursAgo', '{count} ч назад'), { count: hours });
  return dateText(date);
}

export function toLocalIsoDate(date: Date = new Date()): string {
  return `${date.getFullYear()}-${pad2(date.getMonth() + 1)}-${pad2(date.getDate())}`;
}

export function addDaysIsoDate(days: number, start: Date = new Date()): string {
  const moved = new Date(start.getFullYear(), start.getMonth(), start.getDate() + days);
  return toLocalIsoDate(moved);
}
