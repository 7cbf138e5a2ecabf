// What the cargo forms send, worked out from the typed texts.
import { acceptedTypedNumber } from '@/app/money';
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

// A typed number below 0, which the cargo forms refuse with their own text.
export const typedNegative = (text: string): boolean => (parseTypedNumber(text) ?? 0) < 0;

// Cost fields: empty is 0; a text the field refuses (no number, negative) is null.
export function moneyField(text: string): number | null {
  return text.trim() === '' ? 0 : acceptedTypedNumber(text, { min: 0 });
}
