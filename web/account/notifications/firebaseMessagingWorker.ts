/// <reference lib="webworker" />
// The push worker "/firebase-messaging-sw.js": shows the messages that arrive while no page of the application
// is in front. Built from the project's own push-messaging client only when the build has a push configuration.
import { initializeApp } from 'firebase/app';
import { getMessaging, onBackgroundMessage } from 'firebase/messaging/sw';
import type { PushProjectConfig } from './pushConfig';

declare const self: ServiceWorkerGlobalScope;
declare const PUSH_PROJECT_CONFIG: PushProjectConfig;

const messaging = getMessaging(initializeApp(PUSH_PROJECT_CONFIG));

onBackgroundMessage(messaging, (payload) => {
  void self.registration.showNotification(payload.notification?.title || 'Velmar', {
    body: payload.notification?.body ?? '',
    icon: '/favicon.png',
  });
});
