// How a session ends: the amount the end dialog suggests, and the end of a timed game that ran out.
import type { BilliardSession, BilliardTariff } from '../types';
import { proportionalAmount } from './amounts';
import { minutesSince } from './durations';

export function suggestedAmount(session: BilliardSession, tariffs: readonly BilliardTariff[], now = Date.now()): number | null {
  const tariff = tariffs.find((candidate) => candidate.id === session.tariffId);
  if (!tariff) return null;
  if (session.isUnlimited) {
    return tariff.durationMinutes > 0 ? proportionalAmount(minutesSince(session.startedAt, now), tariff.durationMinutes, tariff.price) : null;
  }
  return tariff.price;
}

export const hasRunOut = (session: BilliardSession, now = Date.now()): boolean =>
  Boolean(session.scheduledEndAt) && Date.parse(session.scheduledEndAt ?? '') <= now;

// A timed game that ran out ends at its scheduled end with its scheduled minutes and its tariff's price,
// however late the screen notices it.
export function scheduledEnd(session: BilliardSession, tariffs: readonly BilliardTariff[]): { endedAt: string; durationMinutes: number; amount: number } {
  const endedAt = session.scheduledEndAt ?? new Date().toISOString();
  const durationMinutes = Math.max(0, Math.ceil((Date.parse(endedAt) - Date.parse(session.startedAt)) / 60_000));
  const amount = tariffs.find((tariff) => tariff.id === session.tariffId)?.price ?? 0;
  return { endedAt, durationMinutes, amount };
}
