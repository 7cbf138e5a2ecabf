// Numbers typed into the tax forms, refused at the field when unreadable or out of range.
import { parseTypedNumber } from '@/i18n';

export type FieldReading = { ok: true; value: number | null } | { ok: false; error: 'unreadable' | 'negative' | 'aboveHundred' };

// A rate in percent; an emptied field counts as 0.
export function readRate(text: string): FieldReading {
  const value = parseTypedNumber(text);
  if (value === null) return { ok: true, value: 0 };
  if (!Number.isFinite(value)) return { ok: false, error: 'unreadable' };
  if (value < 0) return { ok: false, error: 'negative' };
  if (value > 100) return { ok: false, error: 'aboveHundred' };
  return { ok: true, value };
}

// The actual tax amount; an emptied field clears the override.
export function readOverride(text: string): FieldReading {
  const value = parseTypedNumber(text);
  if (value === null) return { ok: true, value: null };
  if (!Number.isFinite(value)) return { ok: false, error: 'unreadable' };
  if (value < 0) return { ok: false, error: 'negative' };
  return { ok: true, value };
}
