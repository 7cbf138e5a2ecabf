import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAuthStore } from '@/account/session/useAuthStore';
import { applySyncOperations, PULL_PAGE_FULL, runPull, runPush, useSyncStore } from '@/account/sync';
import { failureToast, toast } from '@/app/ui';
import { useTranslate, type TranslateFn } from '@/i18n';

const PUSH_WAIT_MS = 60_000;
const PUSH_POLL_MS = 150;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Pushes until the outbox is empty. A push already running (runPush answers false while it runs) is waited
// for; a push that fails, or has no session to push with, fails this.
async function pushEverything(t: TranslateFn): Promise<void> {
  const deadline = Date.now() + PUSH_WAIT_MS;
  for (;;) {
    const pushed = await runPush();
    const { status, pendingCount } = useSyncStore.getState();
    if (pushed && pendingCount === 0) return;
    if ((!pushed && status !== 'syncing') || Date.now() > deadline) {
      throw new Error(t('dashboard.sync.pushFailed', 'Could not upload local changes'));
    }
    await pause(PUSH_POLL_MS);
  }
}

// Pulls pages until the server has no more; a page that could not be fetched or written fails this.
async function pullEverything(t: TranslateFn): Promise<void> {
  for (;;) {
    const operations = await runPull(applySyncOperations);
    if (useSyncStore.getState().status === 'error') throw new Error(t('dashboard.sync.pullFailed', 'Could not download changes from the server'));
    if (operations.length < PULL_PAGE_FULL) return;
  }
}

// The sync card's action: signed out (or while one runs) it opens the settings instead.
export function useManualSync(): { syncing: boolean; sync: () => Promise<void> } {
  const t = useTranslate();
  const client = useQueryClient();
  const navigate = useNavigate();
  const [syncing, setSyncing] = useState(false);
  const sync = async () => {
    if (syncing || !useAuthStore.getState().isAuthenticated()) {
      void navigate('/settings');
      return;
    }
    setSyncing(true);
    try {
      await pushEverything(t);
      await pullEverything(t);
      toast.success(t('dashboard.sync.done', 'Synchronised'));
    } catch (error) {
      failureToast(t, 'common.errorWithMessage', 'Error: {error}', error);
    } finally {
      await client.invalidateQueries();
      setSyncing(false);
    }
  };
  return { syncing, sync };
}
