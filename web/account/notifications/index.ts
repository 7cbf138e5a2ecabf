// Push messages, the push project's analytics and the notices of the real-time channel.
export { initPushAndAnalytics, getAnalyticsInstance, getMessagingInstance, type AnalyticsInstance } from './pushAndAnalytics';
export { SessionNotificationsProvider } from './SessionNotificationsProvider';
export { registerPushToken, registerNativePushToken, registerWebPush, NATIVE_PUSH_DELAYS_MS } from './pushRegistration';
export { isDesktopNotificationTarget, notifyDesktop } from './desktopNotify';
