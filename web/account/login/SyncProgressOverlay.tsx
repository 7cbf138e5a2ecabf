import { Check } from 'lucide-react';
import { fillPlaceholders, formatNumber, useTranslate } from '@/i18n';
import type { LoginProgress } from './applyLogin';
import { progressPercent } from './loginRules';

export function SyncProgressOverlay({ progress }: { progress: LoginProgress }) {
  const t = useTranslate();
  const done = progress.phase === 'done';
  return (
    <div className="flex min-h-dvh items-center justify-center bg-base p-4" role="status" aria-live="polite" data-testid="sync-progress">
      <div className="w-full max-w-sm rounded-xl border border-line bg-elevated p-6 text-center shadow-[var(--shadow-md)]">
        {done && (
          <span className="mx-auto mb-3 flex size-10 items-center justify-center rounded-full bg-success-subtle text-success-text">
            <Check size={22} />
          </span>
        )}
        <h1 className="text-[18px] font-semibold text-fg">
          {done ? t('login.sync.doneTitle', 'Sync completed') : t('login.sync.title', 'Data sync')}
        </h1>
        {!done && <p className="mt-1 text-[14px] text-fg-secondary">{t(`sync.phase.${progress.phase}`, progress.phase)}</p>}
        <div className="mt-4 h-2 overflow-hidden rounded-full bg-inset">
          <div className="h-full rounded-full bg-primary transition-[width]" style={{ width: `${progressPercent(progress)}%` }} />
        </div>
        {progress.total > 0 && (
          <p className="mt-2 text-[13px] text-fg-tertiary">
            {fillPlaceholders(t('login.sync.records', '{current} / {total} records'), { current: formatNumber(progress.current), total: formatNumber(progress.total) })}
          </p>
        )}
        {progress.snapshotKept && (
          <p className="mt-3 text-[13px] text-fg-secondary" data-testid="snapshot-kept">
            {t('login.sync.snapshotKept', 'Changes not sent yet were kept in a local backup (Settings → Data).')}
          </p>
        )}
      </div>
    </div>
  );
}
