// Usage events queued in local storage and sent in batches to the server's analytics endpoint.
import { analyticsApi } from '@/account/api/endpoints';
import { isServerUrlConfigured } from '@/account/api/serverUrl';
import { isDesktopApp } from '@/app/native/bridge';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getInstallationId } from './installationId';

export const ANALYTICS_QUEUE_KEY = 'velmar_analytics_queue';
export const ANALYTICS_QUEUE_LIMIT = 500;
export const ANALYTICS_BATCH_SIZE = 100;
const APP_VERSION = '1.0.0';

export type UsageEventName = 'app_opened' | 'connectivity_changed' | 'account_identified';

export interface AnalyticsEvent {
  id: string;
  installationId: string;
  eventName: UsageEventName;
  occurredAt: string;
  platform: 'desktop' | 'web';
  appVersion: string;
  properties: Record<string, unknown>;
  userId?: string;
  businessId?: string;
}

export function getTelemetryPlatform(): 'desktop' | 'web' {
  return isDesktopApp() ? 'desktop' : 'web';
}

const isOnline = () => typeof navigator === 'undefined' || navigator.onLine !== false;

export function readQueue(): AnalyticsEvent[] {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(ANALYTICS_QUEUE_KEY) ?? '[]');
    return Array.isArray(parsed) ? (parsed as AnalyticsEvent[]) : [];
  } catch {
    return [];
  }
}

// Only the newest events are kept, so a long time without a server cannot fill local storage.
function writeQueue(events: AnalyticsEvent[]): void {
  try {
    localStorage.setItem(ANALYTICS_QUEUE_KEY, JSON.stringify(events.slice(-ANALYTICS_QUEUE_LIMIT)));
  } catch (error) {
    console.warn('[telemetry] could not store the queue:', error);
  }
}

// One batch of at most 100; sent only online and only to a server that was configured. Never rejects.
export async function flushAnalyticsQueue(): Promise<void> {
  if (!isOnline() || !isServerUrlConfigured()) return;
  const batch = readQueue().slice(0, ANALYTICS_BATCH_SIZE);
  if (batch.length === 0) return;
  try {
    await analyticsApi.sendEvents(batch);
  } catch {
    return;
  }
  const sent = new Set(batch.map((event) => event.id));
  writeQueue(readQueue().filter((event) => !sent.has(event.id)));
}

export async function trackEvent(eventName: UsageEventName, properties: Record<string, unknown> = {}): Promise<void> {
  try {
    const { user, business } = useAuthStore.getState();
    const event: AnalyticsEvent = {
      id: crypto.randomUUID(),
      installationId: await getInstallationId(),
      eventName,
      occurredAt: new Date().toISOString(),
      platform: getTelemetryPlatform(),
      appVersion: APP_VERSION,
      properties,
      ...(user ? { userId: user.id } : {}),
      ...(business ? { businessId: business.id } : {}),
    };
    writeQueue([...readQueue(), event]);
    void flushAnalyticsQueue();
  } catch (error) {
    console.warn('[telemetry] could not record', eventName, error);
  }
}

let started = false;

export function startUsageTracking(): void {
  if (started) return;
  started = true;
  void trackEvent('app_opened', { online: isOnline() });
  window.addEventListener('online', () => {
    void trackEvent('connectivity_changed', { status: 'online' });
  });
  window.addEventListener('offline', () => {
    void trackEvent('connectivity_changed', { status: 'offline' });
  });
}
