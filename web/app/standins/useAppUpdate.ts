// Thin stand-in until the update check lands: the shell registers no updater, so no update is ever found.
export type UpdateStatus = 'idle' | 'checking' | 'available' | 'downloading' | 'ready' | 'error';

export interface AppUpdateInfo {
  version: string;
  currentVersion: string;
  notes: string | null;
  date: string | null;
}

export interface AppUpdate {
  status: UpdateStatus;
  update: AppUpdateInfo | null;
  progress: number;
  error: string | null;
  visible: boolean;
  install: () => void;
  restart: () => void;
  dismiss: () => void;
  checkNow: () => void;
}

const idle: AppUpdate = {
  status: 'idle',
  update: null,
  progress: 0,
  error: null,
  visible: false,
  install: () => {},
  restart: () => {},
  dismiss: () => {},
  checkNow: () => {},
};

export function useAppUpdate(): AppUpdate {
  return idle;
}
