import type { Socket } from 'socket.io-client';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getServerUrl } from '@/account/api/serverUrl';
import { nowIso } from './opId';
import { useSyncStore } from './syncState';
import type { SyncUpdateEvent } from './types';

export const SYNC_UPDATE_EVENT = 'velmar:sync_update';
// Each (re)connection of the channel: what was announced while it was down must be pulled.
export const SYNC_CONNECTED_EVENT = 'velmar:sync_connected';
export const CUSTOMER_ORDER_EVENT = 'velmar:customer_order';
export const ADMIN_WARNING_EVENT = 'velmar:admin_warning';
export const TERMS_UPDATED_EVENT = 'velmar:terms_updated';

let channel: Socket | null = null;
// The channel's library comes with the first connection, so the first page goes without it. Every connection
// and disconnection counts, so a load that ends after a later call opens nothing.
let library: Promise<typeof import('socket.io-client')> | null = null;
let calls = 0;
let reopenTimer: ReturnType<typeof setTimeout> | null = null;

// After the server refused or dropped the channel, or the client's own attempts ran out, it is opened again.
export const CHANNEL_REOPEN_MS = 5000;

function reopenLater(socket: Socket): void {
  if (reopenTimer !== null) return;
  reopenTimer = setTimeout(() => {
    reopenTimer = null;
    if (channel !== socket || socket.connected) return;
    connectWebSocket();
  }, CHANNEL_REOPEN_MS);
}

function cancelReopen(): void {
  if (reopenTimer !== null) clearTimeout(reopenTimer);
  reopenTimer = null;
}

// Namespace "/sync" on the server's origin: the first "/api/v1" goes, trailing slashes go, "/sync" is added.
export function syncChannelUrl(serverUrl = getServerUrl()): string {
  return `${serverUrl.replace('/api/v1', '').replace(/\/+$/, '')}/sync`;
}

export function isWebSocketConnected(): boolean {
  return channel?.connected ?? false;
}

function relay(name: string, detail?: unknown): void {
  window.dispatchEvent(detail === undefined ? new Event(name) : new CustomEvent(name, { detail }));
}

export function connectWebSocket(): void {
  if (channel?.connected) return;
  if (!useAuthStore.getState().accessToken) return;
  const call = ++calls;
  library ??= import('socket.io-client');
  library.then(
    ({ io }) => {
      if (call === calls) openChannel(io);
    },
    (error: unknown) => {
      library = null;
      console.warn('[sync] the channel could not be loaded:', error);
      if (call === calls) useSyncStore.getState().setStatus('error');
    },
  );
}

function openChannel(io: (typeof import('socket.io-client'))['io']): void {
  if (channel) {
    channel.removeAllListeners();
    channel.close();
  }
  const socket = io(syncChannelUrl(), {
    transports: ['websocket'],
    reconnectionDelay: 2000,
    reconnectionAttempts: 10,
  });
  channel = socket;
  const { setStatus } = useSyncStore.getState();

  socket.on('connect', () => {
    if (channel !== socket) return;
    // Each (re)connection identifies itself with the token held now, not the one it was opened with.
    const token = useAuthStore.getState().accessToken;
    if (token) socket.emit('join_business', { token });
    setStatus('online');
    relay(SYNC_CONNECTED_EVENT);
  });
  socket.on('disconnect', () => {
    setStatus('offline');
    // A disconnection the server made is not retried by the client itself.
    if (!socket.active) reopenLater(socket);
  });
  socket.on('connect_error', () => {
    setStatus('error');
    if (!socket.active) reopenLater(socket);
  });
  socket.io.on('reconnect_failed', () => reopenLater(socket));
  socket.on('customer:new_order', (payload: unknown) => relay(CUSTOMER_ORDER_EVENT, payload));
  socket.on('admin:warning', (payload: unknown) => relay(ADMIN_WARNING_EVENT, payload));
  socket.on('legal:terms_updated', () => relay(TERMS_UPDATED_EVENT));
  socket.on('sync:update', (update: SyncUpdateEvent) => {
    if (update?.senderDeviceId === useAuthStore.getState().deviceId) return;
    // The version is not taken from the announcement: the pull that follows it fetches from the stored one,
    // so operations made in between by third devices are never skipped.
    useSyncStore.getState().setLastSyncAt(nowIso());
    relay(SYNC_UPDATE_EVENT, update);
  });
}

export function disconnectWebSocket(): void {
  calls += 1;
  cancelReopen();
  if (channel) {
    channel.removeAllListeners();
    channel.close();
  }
  channel = null;
  useSyncStore.getState().setStatus('offline');
}
