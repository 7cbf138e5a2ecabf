import { parseTypedNumber } from '@/i18n';

// A typed number; empty or unreadable gives the fallback.
export function typedNumberOr(text: string, fallback: number): number {
  const value = parseTypedNumber(text);
  return value !== null && Number.isFinite(value) ? value : fallback;
}
