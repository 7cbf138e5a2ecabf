import { useEffect } from 'react';
import { isDesktopApp } from '@/app/native/bridge';
import { useUpdateStore, type UpdateStatus } from './updateStore';
import type { UpdateRecord } from './updater';

export const UPDATE_CHECK_INTERVAL_MS = 14_400_000;

let periodicCheckStarted = false;

// The first user in a page life starts the check at once and every four hours; later users start nothing.
export function useUpdateCheck(): void {
  useEffect(() => {
    if (periodicCheckStarted || !isDesktopApp()) return;
    periodicCheckStarted = true;
    const { checkNow } = useUpdateStore.getState();
    void checkNow();
    setInterval(() => void useUpdateStore.getState().checkNow(), UPDATE_CHECK_INTERVAL_MS);
  }, []);
}

export interface AppUpdate {
  status: UpdateStatus;
  update: UpdateRecord | null;
  progress: number;
  error: string | null;
  visible: boolean;
  install: () => void;
  restart: () => void;
  dismiss: () => void;
  checkNow: () => void;
}

export function useAppUpdate(): AppUpdate {
  useUpdateCheck();
  const state = useUpdateStore();
  return {
    status: state.status,
    update: state.update,
    progress: state.progress,
    error: state.error,
    visible: state.status !== 'idle' && state.status !== 'checking' && !state.dismissed,
    install: () => void state.install(),
    restart: state.restart,
    dismiss: state.dismiss,
    checkNow: () => void state.checkNow(),
  };
}
