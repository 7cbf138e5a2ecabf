// Applies a session and brings the local database in line with the account's business.
import type { LoginResult } from '@/account/api/types';
import {
  applySyncOperations,
  bulkUploadLocalData,
  pendingOperationCount,
  pullUntilExhausted,
  resetOutboxForBusinessSwitch,
  runPull,
  useSyncStore,
  type SyncProgress,
} from '@/account/sync';
import { trackEvent } from '@/account/telemetry';
import type { Business } from '@/app/business/business';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { whenDbReady } from '@/app/stores/useDbReadyStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { createBackupSnapshot } from '@/db/backup';
import { upsertBusiness } from '@/db/business';
import { wipeAllTables } from '@/db/clearing/wipeAllTables';

export type LoginCase = 'wipe-and-pull' | 'move-and-upload' | 'first-sign-in' | 'same-business';

// A snapshot taken before a wipe is named in the progress, so the overlay can say it was kept.
export interface LoginProgress extends SyncProgress {
  snapshotKept?: boolean;
}

export type LoginProgressCallback = (progress: LoginProgress) => void;

export interface LoginOutcome {
  loginCase: LoginCase;
  snapshotId: string | null;
}

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export function decideLoginCase(stored: Business | null, accountBusinessId: string, synchronisedBefore: boolean): LoginCase {
  if (!stored) return 'first-sign-in';
  if (stored.id === accountBusinessId) return 'same-business';
  return synchronisedBefore ? 'wipe-and-pull' : 'move-and-upload';
}

function businessRecord(result: LoginResult, stored: Business | null, loginCase: LoginCase): Business {
  const now = new Date().toISOString();
  // The local business itself carries on (same one, or moved into the account): its address and age stay.
  const carriesOn = stored && (loginCase === 'same-business' || loginCase === 'move-and-upload');
  return {
    id: result.business.id,
    name: result.business.name,
    type: result.business.type,
    currency: result.business.currency,
    timezone: result.business.timezone,
    address: carriesOn ? (stored.address ?? null) : null,
    createdAt: carriesOn ? stored.createdAt : now,
    updatedAt: now,
  };
}

function moveModulesEntry(from: string, to: string): void {
  const { enabledByBusiness } = useModulesStore.getState();
  const modules = enabledByBusiness[from];
  if (modules === undefined) return;
  const next = { ...enabledByBusiness, [to]: modules };
  delete next[from];
  useModulesStore.setState({ enabledByBusiness: next });
}

async function pullFirstPage(): Promise<void> {
  try {
    await runPull(applySyncOperations);
  } catch (error) {
    console.warn('[login] pull failed:', error);
  }
}

export async function applyLogin(result: LoginResult, onProgress: LoginProgressCallback = () => undefined): Promise<LoginOutcome> {
  // A sign-in straight after a fresh start may come before the migrations end.
  await whenDbReady();
  const stored = useBusinessStore.getState().business;
  const sync = useSyncStore.getState();
  const loginCase = decideLoginCase(stored, result.business.id, sync.lastSyncVersion !== '0');

  // Operations not sent yet would be lost with the wipe: they are kept in a local snapshot first, and
  // without that snapshot nothing is changed.
  let snapshotId: string | null = null;
  if (loginCase === 'wipe-and-pull' && (await pendingOperationCount()) > 0) {
    snapshotId = (await createBackupSnapshot()).id;
  }

  useAuthStore.getState().setAuth({
    accessToken: result.accessToken,
    refreshToken: result.refreshToken,
    user: result.user,
    business: result.business,
    role: result.role,
    permissions: result.permissions ?? [],
  });
  void trackEvent('account_identified', { source: 'login' });
  const business = businessRecord(result, stored, loginCase);
  useBusinessStore.getState().setBusiness(business);
  const snapshotKept = snapshotId !== null ? { snapshotKept: true } : {};

  switch (loginCase) {
    case 'wipe-and-pull':
      onProgress({ phase: 'reading', total: 0, current: 0, ...snapshotKept });
      await wipeAllTables();
      await upsertBusiness(business);
      await resetOutboxForBusinessSwitch();
      onProgress({ phase: 'pulling', total: 0, current: 0, ...snapshotKept });
      await pullFirstPage();
      onProgress({ phase: 'done', total: 0, current: 0, ...snapshotKept });
      await wait(600);
      break;
    case 'move-and-upload':
      onProgress({ phase: 'reading', total: 0, current: 0 });
      moveModulesEntry(stored!.id, business.id);
      await bulkUploadLocalData(business.id, stored!.id, onProgress);
      await upsertBusiness(business);
      onProgress({ phase: 'done', total: 0, current: 0 });
      await wait(900);
      break;
    case 'first-sign-in':
      await upsertBusiness(business);
      onProgress({ phase: 'pulling', total: 0, current: 0 });
      try {
        await pullUntilExhausted();
      } catch (error) {
        console.warn('[login] pull failed:', error);
      }
      onProgress({ phase: 'done', total: 0, current: 0 });
      await wait(600);
      break;
    case 'same-business':
      break;
  }
  return { loginCase, snapshotId };
}
