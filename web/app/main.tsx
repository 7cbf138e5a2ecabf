import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
// Module load order: each of these creates its part of the interface's state as it loads, and every persisted
// store reads its entry here, so stored preferences, business and session are in memory before the first render.
import '@/app/theme';
import '@/app/stores/useUiStore';
import '@/app/business/businessTypes';
import '@/i18n/registry';
import '@/i18n/formatMoney';
import '@/app/stores/useBusinessStore';
import '@/app/stores/useAuthStore';
import '@/db/handle';
import '@/account/api/apiClient';
import '@/account/sync/syncStore';
import '@/app/business/businessSettings';
import '@/app/stores/useModulesStore';
import '@/app/stores/useDbReadyStore';
import '@/app/ui/toast';
import '@/app/ui/confirm';
import '@/app/startup/queryClient';
import '@/app/stores/useLocalUserStore';
import '@/app/routing/appRouter';
import { isDesktopApp } from '@/app/native/bridge';
import { initPushAndAnalytics } from '@/app/standins/pushAndAnalytics';
import { startUsageTracking } from '@/app/standins/usageTracking';
import { AppRoot } from '@/app/startup/AppRoot';
import { startDictionaryLoading } from '@/i18n/changeLocale';

initPushAndAnalytics().catch(() => undefined);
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
