import { invoke, isDesktopApp } from '@/app/native/bridge';

export function isDesktopNotificationTarget(): boolean {
  if (!isDesktopApp()) return false;
  const agent = navigator.userAgent.toLowerCase();
  return !['android', 'iphone', 'ipad'].some((mobile) => agent.includes(mobile));
}

export async function notifyDesktop(title: string, body: string): Promise<void> {
  try {
    let granted = (await invoke<boolean>('plugin:notification|is_permission_granted')) === true;
    if (!granted) granted = (await invoke<string>('plugin:notification|request_permission')) === 'granted';
    if (granted) await invoke('plugin:notification|notify', { options: { title, body } });
  } catch {
    // a desktop notice that cannot be shown is dropped
  }
}
