// No push-messaging or analytics vendor is reachable here: the client starts as a no-op adapter.
export interface AnalyticsInstance {
  logEvent(name: string, properties?: Record<string, unknown>): void;
}

let analytics: AnalyticsInstance | null = null;

export async function initPushAndAnalytics(): Promise<void> {
  analytics = null;
}

export async function getAnalyticsInstance(): Promise<AnalyticsInstance | null> {
  return analytics;
}
