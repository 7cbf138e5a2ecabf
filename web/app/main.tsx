import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
import { isDesktopApp } from '@/app/native/bridge';
import { initPushAndAnalytics } from '@/account/notifications';
import { startUsageTracking } from '@/account/telemetry';
import { AppRoot } from '@/app/startup/AppRoot';
import { startDictionaryLoading } from '@/i18n/startDictionaryLoading';

void initPushAndAnalytics();
startUsageTracking();
// A stored language other than Russian and English is loaded before the first render.
await startDictionaryLoading();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);

if (!isDesktopApp() && 'serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker
      .register('/sw.js')
      .catch((error: unknown) => console.warn('[pwa] service worker registration failed:', error));
  });
}
