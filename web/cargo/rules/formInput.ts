// What the cargo forms send, worked out from the typed texts.
import { parseTypedNumber } from '@/i18n';

export const trimmedOrNull = (text: string): string | null => {
  const trimmed = text.trim();
  return trimmed === '' ? null : trimmed;
};

// A typed number, null when the field is empty or holds no number.
export function typedNumberOrNull(text: string): number | null {
  const value = parseTypedNumber(text);
  return value === null || Number.isNaN(value) ? null : value;
}

// Cost fields: empty or unreadable is 0, a negative amount is refused (null).
export function moneyField(text: string): number | null {
  const value = typedNumberOrNull(text) ?? 0;
  return value < 0 ? null : value;
}
