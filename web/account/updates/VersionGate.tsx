import { useEffect, useState, type ReactNode } from 'react';
import { apiClient } from '@/account/api/apiClient';
import { invoke } from '@/app/native/bridge';
import { compareVersions } from './versions';
import { VersionNotice, type GateState } from './VersionNotice';

// Asks the shell for its version and the server for the one it requires; any failure shows nothing.
export async function readGateState(): Promise<GateState | null> {
  try {
    const [current, answer] = await Promise.all([
      invoke<string>('plugin:app|version'),
      apiClient.get<{ requiredVersion?: string }>('/health/version'),
    ]);
    const required = answer.data?.requiredVersion;
    if (typeof current !== 'string' || typeof required !== 'string') return null;
    const level = compareVersions(current, required);
    return level ? { level, required, current } : null;
  } catch {
    return null;
  }
}

let gateCheck: Promise<GateState | null> | undefined;

export function VersionGate({ children }: { children: ReactNode }) {
  const [state, setState] = useState<GateState | null>(null);
  const [dismissed, setDismissed] = useState(false);
  useEffect(() => {
    if (typeof navigator !== 'undefined' && navigator.onLine === false) return;
    let live = true;
    gateCheck ??= readGateState();
    void gateCheck.then((found) => live && setState(found));
    return () => {
      live = false;
    };
  }, []);
  const shown = state && (state.level === 'major' || !dismissed);
  return (
    <>
      {children}
      {shown && <VersionNotice state={state} onDismiss={state.level === 'major' ? undefined : () => setDismissed(true)} />}
    </>
  );
}
