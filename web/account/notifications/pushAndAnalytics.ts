// The push-messaging project's client, loaded only when the build names a project.
import type { Messaging } from 'firebase/messaging';
import { readPushProjectConfig } from './pushConfig';

export interface AnalyticsInstance {
  logEvent(name: string, properties?: Record<string, unknown>): void;
}

interface PushClients {
  analytics: AnalyticsInstance | null;
  messaging: Messaging | null;
}

let initialisation: Promise<PushClients> | undefined;

async function initialise(): Promise<PushClients> {
  const config = readPushProjectConfig();
  const none: PushClients = { analytics: null, messaging: null };
  if (!config || typeof window === 'undefined') return none;
  try {
    const { getApps, initializeApp } = await import('firebase/app');
    const app = getApps()[0] ?? initializeApp(config);
    let analytics: AnalyticsInstance | null = null;
    try {
      const { getAnalytics, logEvent, isSupported } = await import('firebase/analytics');
      if (config.measurementId && (await isSupported())) {
        const instance = getAnalytics(app);
        analytics = { logEvent: (name, properties) => logEvent(instance, name, properties) };
      }
    } catch (error) {
      console.warn('[push] analytics unavailable:', error);
    }
    let messaging: Messaging | null = null;
    try {
      const { getMessaging, isSupported } = await import('firebase/messaging');
      if (await isSupported()) messaging = getMessaging(app);
    } catch (error) {
      console.warn('[push] messaging unavailable:', error);
    }
    return { analytics, messaging };
  } catch (error) {
    console.warn('[push] the push client did not start:', error);
    return none;
  }
}

// Once per page; every caller shares the same run, which never rejects.
export function initPushAndAnalytics(): Promise<PushClients> {
  initialisation ??= initialise();
  return initialisation;
}

export async function getAnalyticsInstance(): Promise<AnalyticsInstance | null> {
  return (await initPushAndAnalytics()).analytics;
}

export async function getMessagingInstance(): Promise<Messaging | null> {
  return (await initPushAndAnalytics()).messaging;
}
