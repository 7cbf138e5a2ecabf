import { useQueryClient } from '@tanstack/react-query';
import { RefreshCw, Wifi, WifiOff, type LucideIcon } from 'lucide-react';
import { useSyncStore } from '@/account/sync';
import type { SyncStatus } from '@/account/sync';
import { classNames } from '@/app/ui/classNames';
import { useTranslate } from '@/i18n';
import { runManualSync } from './manualSync';

const LOOKS: Record<SyncStatus, { key: string; colour: string; icon: LucideIcon; spin?: boolean }> = {
  offline: { key: 'sync.offline', colour: 'text-fg-tertiary', icon: WifiOff },
  online: { key: 'sync.online', colour: 'text-success-text', icon: Wifi },
  syncing: { key: 'sync.syncing', colour: 'text-primary', icon: RefreshCw, spin: true },
  error: { key: 'sync.error', colour: 'text-error-text', icon: WifiOff },
};

const timeFormat = new Intl.DateTimeFormat('ru-RU', { hour: '2-digit', minute: '2-digit' });

export function SyncBadge() {
  const t = useTranslate();
  const queryClient = useQueryClient();
  const status = useSyncStore((s) => s.status);
  const pendingCount = useSyncStore((s) => s.pendingCount);
  const lastSyncAt = useSyncStore((s) => s.lastSyncAt);
  const look = LOOKS[status] ?? LOOKS.offline;
  const Icon = look.icon;
  const clickable = status === 'online' || status === 'error';
  const label = `${t(look.key)}${pendingCount > 0 ? ` (${pendingCount})` : ''}`;
  const tooltip = lastSyncAt ? `${t('sync.online')} · ${timeFormat.format(new Date(lastSyncAt))}` : undefined;
  return (
    <button
      type="button"
      data-testid="sync-badge"
      data-status={status}
      title={tooltip}
      aria-label={label}
      aria-disabled={!clickable}
      onClick={clickable ? () => void runManualSync(queryClient) : undefined}
      className={classNames(
        'flex h-8 items-center gap-1.5 rounded-md px-2 text-[13px] font-medium',
        look.colour,
        clickable ? 'hover:bg-[var(--btn-ghost-hover-bg)]' : 'cursor-default',
      )}
    >
      <Icon aria-hidden className={classNames('size-4 shrink-0', look.spin && 'animate-spin')} />
      <span className="hidden whitespace-nowrap sm:inline">{label}</span>
    </button>
  );
}
