// Usage telemetry: the event queue and its batches.
export { trackEvent, flushAnalyticsQueue, startUsageTracking, getTelemetryPlatform, readQueue } from './usageTracking';
export { ANALYTICS_QUEUE_KEY, ANALYTICS_QUEUE_LIMIT, ANALYTICS_BATCH_SIZE, type AnalyticsEvent } from './usageTracking';
export { getInstallationId, INSTALLATION_ID_KEY } from './installationId';
