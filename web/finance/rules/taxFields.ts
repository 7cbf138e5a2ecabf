// Numbers typed into the tax forms, refused at the field when unreadable or out of range.
export type FieldReading = { ok: true; value: number | null } | { ok: false; error: 'unreadable' | 'negative' | 'aboveHundred' };

// A rate in percent; an emptied field counts as 0.
export function readRate(text: string): FieldReading {
  if (text.trim() === '') return { ok: true, value: 0 };
  const value = Number(text);
  if (!Number.isFinite(value)) return { ok: false, error: 'unreadable' };
  if (value < 0) return { ok: false, error: 'negative' };
  if (value > 100) return { ok: false, error: 'aboveHundred' };
  return { ok: true, value };
}

// The actual tax amount; an emptied field clears the override.
export function readOverride(text: string): FieldReading {
  if (text.trim() === '') return { ok: true, value: null };
  const value = Number(text);
  if (!Number.isFinite(value)) return { ok: false, error: 'unreadable' };
  if (value < 0) return { ok: false, error: 'negative' };
  return { ok: true, value };
}
