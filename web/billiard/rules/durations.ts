// Display of play time: durations, the clock of a game, and the duration choices of a tariff.
import { fillPlaceholders, translate, type TranslateFn } from '@/i18n';

type Translate = TranslateFn;

// Whole minutes since the time; a start ahead of this device's clock counts as 0.
export function minutesSince(iso: string, now = Date.now()): number {
  return Math.max(0, Math.floor((now - Date.parse(iso)) / 60_000));
}

export function formatDurationMinutes(minutes: number, t: Translate = translate): string {
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  if (h === 0) return fillPlaceholders(t('billiard.utils.min', '{count} min'), { count: String(m) });
  if (m === 0) return fillPlaceholders(t('billiard.utils.hour', '{count} h'), { count: String(h) });
  return fillPlaceholders(t('billiard.utils.hourMin', '{h} h {m} m'), { h: String(h), m: String(m) });
}

const pad = (value: number) => String(value).padStart(2, '0');

// HH:MM:SS since the time (hours may pass 99); never negative.
export function formatElapsed(iso: string, now = Date.now()): string {
  const seconds = Math.max(0, Math.floor((now - Date.parse(iso)) / 1000));
  return `${pad(Math.floor(seconds / 3600))}:${pad(Math.floor((seconds % 3600) / 60))}:${pad(seconds % 60)}`;
}

// MM:SS (minutes may pass 59); negative counts as 0.
export function formatMinutesSeconds(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${pad(Math.floor(whole / 60))}:${pad(whole % 60)}`;
}

export const DURATION_CHOICES: readonly { minutes: number; hours?: string }[] = [
  { minutes: 15 },
  { minutes: 20 },
  { minutes: 30 },
  { minutes: 45 },
  { minutes: 60, hours: '1' },
  { minutes: 90, hours: '1.5' },
  { minutes: 120, hours: '2' },
  { minutes: 180, hours: '3' },
];

export function billiardDurationOptions(t: Translate = translate): { label: string; value: number }[] {
  return DURATION_CHOICES.map(({ minutes, hours }) => ({
    value: minutes,
    label: hours
      ? fillPlaceholders(t('billiard.utils.hour', '{count} h'), { count: hours })
      : fillPlaceholders(t('billiard.utils.min', '{count} min'), { count: String(minutes) }),
  }));
}
