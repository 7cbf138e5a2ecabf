import { RefreshCw } from 'lucide-react';
import { useSyncStore } from '@/account/sync';
import { fillPlaceholders, formatRelativeTime, useTranslate } from '@/i18n';
import { StatCard } from '../../components/StatCard';
import { useManualSync } from '../../hooks/useManualSync';
import { syncCard, TONE_COLORS } from '../../rules/moduleCardFigures';

// The outbox and the last sync; a click syncs by hand (signed out it opens the settings).
export default function SyncCard() {
  const t = useTranslate();
  const { syncing, sync } = useManualSync();
  const status = useSyncStore((s) => s.status);
  const pendingCount = useSyncStore((s) => s.pendingCount);
  const errorCount = useSyncStore((s) => s.syncErrors.length);
  const lastSyncAt = useSyncStore((s) => s.lastSyncAt);
  const card = syncCard({ manualSyncRunning: syncing, pendingCount, errorCount, status, lastSyncAt });
  const sub =
    card.sub.kind === 'syncing'
      ? t('dashboard.sync.syncing', 'Syncing...')
      : card.sub.kind === 'pending'
        ? fillPlaceholders(t('dashboard.stats.recentSyncPending', 'Queued: {count} · errors: {errors}'), { count: card.sub.count, errors: card.sub.errors })
        : card.sub.kind === 'last'
          ? fillPlaceholders(t('dashboard.stats.recentSyncSub', 'Last: {time}'), { time: formatRelativeTime(card.sub.at) })
          : t('dashboard.stats.recentSyncNever', 'Not synced yet');
  return (
    <StatCard
      testId="card-recentSync"
      label={t('dashboard.stats.recentSync', 'Sync')}
      value={card.value}
      sub={sub}
      color={TONE_COLORS[card.tone]}
      icon={<RefreshCw className={syncing ? 'size-4 animate-spin' : 'size-4'} />}
      alert={card.alert}
      onClick={() => void sync()}
    />
  );
}
