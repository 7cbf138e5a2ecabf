import { apiClient } from '@/account/api/apiClient';
import type { SyncChecksum, SyncOperation, SyncPullAnswer, SyncPushAnswer } from './types';

// The sync server's endpoints; each method returns the apiClient answer.
export const syncApi = {
  push: (deviceId: string, operations: SyncOperation[]) =>
    apiClient.post<SyncPushAnswer>('/sync/push', { deviceId, operations }),
  pull: (sinceVersion: string) =>
    apiClient.get<SyncPullAnswer>(`/sync/pull?${new URLSearchParams({ since_version: sinceVersion })}`),
  status: () => apiClient.get('/sync/status'),
  checksum: () => apiClient.get<SyncChecksum>('/sync/checksum'),
};
