import { create } from 'zustand';
import { isDesktopApp } from '@/app/native/bridge';
import { checkForUpdate, downloadAndInstallUpdate, relaunchApp, type UpdateRecord } from './updater';

export type UpdateStatus = 'idle' | 'checking' | 'available' | 'downloading' | 'ready' | 'error';

interface UpdateState {
  status: UpdateStatus;
  update: UpdateRecord | null;
  // Fraction 0..1, or -1 while the total size is unknown.
  progress: number;
  error: string | null;
  dismissed: boolean;
  checkNow: () => Promise<void>;
  install: () => Promise<void>;
  restart: () => void;
  dismiss: () => void;
}

export const useUpdateStore = create<UpdateState>()((set) => ({
  status: 'idle',
  update: null,
  progress: 0,
  error: null,
  dismissed: false,
  checkNow: async () => {
    if (!isDesktopApp()) return;
    set({ status: 'checking', dismissed: false });
    const update = await checkForUpdate();
    set(update ? { update, status: 'available' } : { status: 'idle' });
  },
  install: async () => {
    set({ status: 'downloading', error: null, progress: 0 });
    try {
      await downloadAndInstallUpdate((downloaded, total) => set({ progress: total ? downloaded / total : -1 }));
      set({ status: 'ready' });
    } catch (error) {
      set({ status: 'error', error: error instanceof Error ? error.message : String(error) });
    }
  },
  restart: () => {
    relaunchApp().catch((error: unknown) => console.warn('[update] restart failed:', error));
  },
  dismiss: () => set({ dismissed: true }),
}));
