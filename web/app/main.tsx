import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
import { isDesktopApp } from '@/app/native/bridge';
import { initPushAndAnalytics } from '@/account/notifications';
import { startUsageTracking } from '@/account/telemetry';
import { AppRoot } from '@/app/startup/AppRoot';
import { startDictionaryLoading } from '@/i18n/startDictionaryLoading';
import { startDatabaseOnce } from '@/app/startup/startDatabase';

void initPushAndAnalytics();
startUsageTracking();
// Opened and migrated while the first frame renders, so a screen opened at once finds the database ready.
void startDatabaseOnce();
// A stored language other than Russian is loaded before the first render. Awaited in a chain, not at the top
// level: a module with top-level await turns the bundler's chunk merging off (the first page came in 80 files).
void startDictionaryLoading().then(() =>
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <AppRoot />
    </StrictMode>,
  ),
);

if (!isDesktopApp() && 'serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker
      .register('/sw.js')
      .catch((error: unknown) => console.warn('[pwa] service worker registration failed:', error));
  });
}
