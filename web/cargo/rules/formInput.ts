// What the cargo forms send, worked out from the typed texts.

export const trimmedOrNull = (text: string): string | null => {
  const trimmed = text.trim();
  return trimmed === '' ? null : trimmed;
};

// A typed decimal (comma or point, spaces between groups); null when it is no number.
export function parseTypedNumber(text: string): number | null {
  const cleaned = text.replace(/[\s\u00a0]/g, '').replace(',', '.');
  if (cleaned === '') return null;
  const value = Number(cleaned);
  return Number.isFinite(value) ? value : null;
}

// Cost fields: empty or unreadable is 0, a negative amount is refused (null).
export function moneyField(text: string): number | null {
  const value = parseTypedNumber(text) ?? 0;
  return value < 0 ? null : value;
}
