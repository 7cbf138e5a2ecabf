// The shell's updater facility. This shell registers none: every check finds no update.
import { invoke, isDesktopApp, listen } from '@/app/native/bridge';

export interface UpdateRecord {
  version: string;
  currentVersion: string;
  notes: string | null;
  date: string | null;
}

interface CheckAnswer {
  available?: boolean;
  version?: string;
  currentVersion?: string;
  body?: string | null;
  date?: string | null;
}

type DownloadEvent =
  | { event: 'Started'; data?: { contentLength?: number | null } }
  | { event: 'Progress'; data?: { chunkLength?: number } }
  | { event: 'Finished' };

export const UPDATER_PROGRESS_EVENT = 'updater://download-progress';

async function check(): Promise<UpdateRecord | null> {
  const answer = await invoke<CheckAnswer | null>('plugin:updater|check');
  if (!answer?.available || !answer.version) return null;
  return { version: answer.version, currentVersion: answer.currentVersion ?? '', notes: answer.body ?? null, date: answer.date ?? null };
}

export async function checkForUpdate(): Promise<UpdateRecord | null> {
  if (!isDesktopApp()) return null;
  try {
    return await check();
  } catch {
    return null;
  }
}

export async function downloadAndInstallUpdate(onProgress: (downloaded: number, total: number | null) => void): Promise<void> {
  if (!(await checkForUpdate())) throw new Error('No update available');
  let downloaded = 0;
  let total: number | null = null;
  const stop = await listen<DownloadEvent>(UPDATER_PROGRESS_EVENT, (message) => {
    if (message.event === 'Started') {
      total = message.data?.contentLength ?? null;
      onProgress(0, total);
    } else if (message.event === 'Progress') {
      downloaded += message.data?.chunkLength ?? 0;
      onProgress(downloaded, total);
    } else {
      const size = total ?? downloaded;
      onProgress(size, size);
    }
  });
  try {
    await invoke('plugin:updater|download_and_install');
  } finally {
    stop();
  }
}

export function relaunchApp(): Promise<unknown> {
  return invoke('plugin:process|restart');
}
