import { apiClient } from '@/account/api/apiClient';
import type { DriverInvitation } from '../types';

// The driver's login code: the one the server keeps, or a new one when asked.
export async function requestDriverInvite(driverId: string, regenerate: boolean): Promise<DriverInvitation> {
  const { data } = await apiClient.post<unknown>('/driver-admin/invites', { driverId, regenerate });
  const answer = (typeof data === 'object' && data !== null ? data : {}) as Record<string, unknown>;
  if (typeof answer.code !== 'string' || answer.code === '') throw new Error('No code in the answer');
  return { code: answer.code, claimed: answer.claimed === true };
}
