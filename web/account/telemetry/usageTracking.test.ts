import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { SERVER_URL_STORAGE_KEY } from '@/account/api/serverUrl';
import { useAuthStore } from '@/account/session/useAuthStore';
import { ANALYTICS_QUEUE_KEY, flushAnalyticsQueue, readQueue, trackEvent, type AnalyticsEvent } from './usageTracking';
import { getInstallationId, INSTALLATION_ID_KEY } from './installationId';

let server: FakeSyncServer;
withFakeSyncServer((started) => (server = started));

const queued = (n: number): AnalyticsEvent[] =>
  Array.from({ length: n }, (_, i) => ({
    id: `e${i}`, installationId: 'i', eventName: 'app_opened', occurredAt: 'x', platform: 'web', appVersion: '1.0.0', properties: {},
  }));
const sentBatches = () => server.requestsTo('/analytics/events').map((r) => (r.body as { events: AnalyticsEvent[] }).events);
const setOnline = (online: boolean) => vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(online);

beforeEach(() => {
  localStorage.removeItem(ANALYTICS_QUEUE_KEY);
  localStorage.setItem(SERVER_URL_STORAGE_KEY, server.url);
  useAuthStore.getState().clearAuth();
});
afterEach(() => {
  vi.restoreAllMocks();
  delete window.__VELMAR__;
});

describe('usage telemetry', { timeout: 30_000 }, () => {
  it('sends the first 100 of 250 queued events and keeps the other 150', async () => {
    localStorage.setItem(ANALYTICS_QUEUE_KEY, JSON.stringify(queued(250)));
    await flushAnalyticsQueue();
    expect(sentBatches().map((batch) => batch.length)).toEqual([100]);
    expect(readQueue().map((e) => e.id)).toEqual(queued(250).slice(100).map((e) => e.id));
  });

  it.each<[string, () => void]>([
    ['a failing endpoint', () => server.fault({ path: '/analytics/events', status: 500 })],
    ['a server answering HTML', () => server.fault({ path: '/analytics/events', status: 502, body: '<html>bad gateway</html>' })],
  ])('keeps every event queued after %s', async (_name, script) => {
    script();
    await trackEvent('connectivity_changed', { status: 'online' });
    await vi.waitFor(() => expect(server.requestsTo('/analytics/events')).toHaveLength(1), { timeout: 10_000 });
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(readQueue().map((e) => e.eventName)).toEqual(['connectivity_changed']);
  });

  it.each<[string, () => void]>([
    ['offline', () => setOnline(false)],
    ['with no configured server', () => localStorage.removeItem(SERVER_URL_STORAGE_KEY)],
  ])('sends nothing %s and keeps at most the newest 500', async (_name, setUp) => {
    setUp();
    localStorage.setItem(ANALYTICS_QUEUE_KEY, JSON.stringify(queued(500)));
    await trackEvent('app_opened', { online: false });
    await flushAnalyticsQueue();
    expect(server.requestsTo('/analytics/events')).toHaveLength(0);
    const queue = readQueue();
    expect(queue).toHaveLength(500);
    expect(queue[0].id).toBe('e1');
    expect(queue[499]).toMatchObject({ eventName: 'app_opened', properties: { online: false }, platform: 'web', appVersion: '1.0.0' });
  });

  it('names the user and business only while signed in', async () => {
    setOnline(false);
    await trackEvent('app_opened');
    useAuthStore.setState({ user: { id: 'u1', name: 'A', email: 'a@x' }, business: { id: 'b1', name: 'B' } });
    await trackEvent('account_identified', { source: 'login' });
    const [signedOut, signedIn] = readQueue();
    expect(signedOut).not.toHaveProperty('userId');
    expect(signedOut).not.toHaveProperty('businessId');
    expect(signedIn).toMatchObject({ userId: 'u1', businessId: 'b1', properties: { source: 'login' } });
  });

  it('keeps a random id in a browser and follows the device identifier in the shell', async () => {
    localStorage.removeItem(INSTALLATION_ID_KEY);
    const first = await getInstallationId();
    expect(await getInstallationId()).toBe(first);
    localStorage.removeItem(INSTALLATION_ID_KEY);
    expect(await getInstallationId()).not.toBe(first);
    window.__VELMAR__ = { invoke: async () => 'machine-guid', listen: async () => 1, unlisten: async () => undefined };
    expect(await getInstallationId()).toBe('machine-guid');
    expect(localStorage.getItem(INSTALLATION_ID_KEY)).toBe('machine-guid');
  });
});
