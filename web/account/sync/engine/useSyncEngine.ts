import { useEffect, useRef } from 'react';
import { useQueryClient } from '@tanstack/react-query';
import { useAuthStore } from '@/account/session/useAuthStore';
import type { QueryInvalidation } from '@/app/featureContract';
import { connectWebSocket, disconnectWebSocket, isWebSocketConnected, SYNC_CONNECTED_EVENT, SYNC_UPDATE_EVENT } from '../channel';
import { pushNow, runPush } from '../push';
import { runPull } from '../pull';
import type { SyncUpdateEvent } from '../types';
import { invalidateEverything } from './invalidation';
import { loadInitialSync } from './lazyInitialSync';

// A signed-in device's handling of the channel's announcements, loaded with the first one.
const loadAnnouncements = () => import('./announcements');

// While the real-time channel is down the device pulls this often instead.
export const SYNC_POLL_INTERVAL_MS = 60_000;

// Keeps a signed-in device in step with the server; started by the page frame with the features' invalidation.
export function useSyncEngine(invalidation: readonly QueryInvalidation[]): void {
  const queryClient = useQueryClient();
  const accessToken = useAuthStore((state) => state.accessToken);
  const initialSyncStarted = useRef(false);

  useEffect(() => {
    if (!accessToken) {
      disconnectWebSocket();
      initialSyncStarted.current = false;
      return;
    }
    connectWebSocket();
    if (initialSyncStarted.current) return;
    initialSyncStarted.current = true;
    loadInitialSync()
      .then((sync) => sync.runInitialSync(queryClient))
      .catch((error: unknown) => console.warn('[SyncEngine] Initial sync failed:', error));
    runPush().catch((error: unknown) => console.warn('[SyncEngine] Initial push flush failed:', error));
  }, [accessToken, queryClient]);

  useEffect(() => {
    if (!accessToken) return;
    const timer = setInterval(() => {
      if (isWebSocketConnected()) return;
      (async () => {
        const { applyWhenReady } = await loadInitialSync();
        const operations = await runPull(applyWhenReady);
        if (operations.length > 0) invalidateEverything(queryClient);
      })().catch((error: unknown) => console.warn('[SyncEngine] Poll fallback failed:', error));
    }, SYNC_POLL_INTERVAL_MS);
    return () => clearInterval(timer);
  }, [accessToken, queryClient]);

  // Back on the channel, or back online: pull what was missed meanwhile and send what waited.
  useEffect(() => {
    if (!accessToken) return;
    const pullMissed = () => {
      loadInitialSync()
        .then((sync) => sync.catchUp(queryClient))
        .catch((error: unknown) => console.warn('[SyncEngine] Catching up failed:', error));
      void pushNow();
    };
    const online = () => {
      connectWebSocket();
      pullMissed();
    };
    window.addEventListener(SYNC_CONNECTED_EVENT, pullMissed);
    window.addEventListener('online', online);
    return () => {
      window.removeEventListener(SYNC_CONNECTED_EVENT, pullMissed);
      window.removeEventListener('online', online);
    };
  }, [accessToken, queryClient]);

  useEffect(() => {
    const onUpdate = (event: Event) => {
      const announcement = (event as CustomEvent<SyncUpdateEvent>).detail;
      loadAnnouncements()
        .then((announcements) => announcements.handleSyncAnnouncement(queryClient, announcement, invalidation))
        .catch((error: unknown) => console.warn('[SyncEngine] Applying an announcement failed:', error));
    };
    window.addEventListener(SYNC_UPDATE_EVENT, onUpdate);
    return () => window.removeEventListener(SYNC_UPDATE_EVENT, onUpdate);
  }, [queryClient, invalidation]);
}
