// What the expiry and sync cards show, from their figures.
import type { ExpiryAlertLevel } from '@/stock';
import { formatNumber } from '@/i18n';

export interface ExpiryFigures {
  alerts: number;
  expired: number;
}

export function expiryFigures(levels: readonly ExpiryAlertLevel[]): ExpiryFigures {
  return {
    alerts: levels.filter((level) => level === 'expired' || level === 'critical' || level === 'warning').length,
    expired: levels.filter((level) => level === 'expired').length,
  };
}

export type CardTone = 'red' | 'amber' | 'green' | 'grey';

export const TONE_COLORS: Record<CardTone, string> = { red: '#ef4444', amber: '#f59e0b', green: '#10b981', grey: '#6b7280' };

export function expiryTone({ alerts, expired }: ExpiryFigures): CardTone {
  return expired > 0 ? 'red' : alerts > 0 ? 'amber' : 'grey';
}

export interface SyncFigures {
  manualSyncRunning: boolean;
  pendingCount: number;
  errorCount: number;
  status: string;
  lastSyncAt: string | null;
}

export type SyncSub = { kind: 'syncing' } | { kind: 'pending'; count: number; errors: number } | { kind: 'last'; at: string } | { kind: 'never' };

export function syncCard(figures: SyncFigures): { value: string; sub: SyncSub; tone: CardTone; alert: boolean } {
  const value = figures.manualSyncRunning ? '...' : figures.pendingCount > 0 ? formatNumber(figures.pendingCount) : figures.status;
  const sub: SyncSub = figures.manualSyncRunning
    ? { kind: 'syncing' }
    : figures.pendingCount > 0
      ? { kind: 'pending', count: figures.pendingCount, errors: figures.errorCount }
      : figures.lastSyncAt
        ? { kind: 'last', at: figures.lastSyncAt }
        : { kind: 'never' };
  const tone: CardTone = figures.status === 'error' ? 'red' : figures.pendingCount > 0 ? 'amber' : 'green';
  return { value, sub, tone, alert: tone !== 'green' };
}
