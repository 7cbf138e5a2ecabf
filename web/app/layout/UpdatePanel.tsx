import { Download, RotateCw, X } from 'lucide-react';
import { useAppUpdate } from '@/account/updates';
import { Button } from '@/app/ui/Button';
import { fillPlaceholders, useTranslate } from '@/i18n';

export function UpdatePanel() {
  const t = useTranslate();
  const { status, update, progress, error, visible, install, restart, dismiss } = useAppUpdate();
  if (!visible || !update) return null;
  const ready = status === 'ready';
  const downloading = status === 'downloading';
  const percent = progress >= 0 ? Math.round(progress * 100) : null;
  return (
    <div
      role="status"
      data-testid="update-panel"
      className="fixed right-4 bottom-[calc(1rem+env(safe-area-inset-bottom))] z-[70] w-[320px] max-w-[calc(100vw-2rem)] rounded-xl border border-line bg-elevated p-4 shadow-[var(--shadow-lg)] max-md:bottom-[calc(4.75rem+env(safe-area-inset-bottom))]"
    >
      <div className="flex items-start gap-3">
        <div className="min-w-0 flex-1">
          <p className="text-[14px] font-semibold text-fg">{ready ? t('update.readyTitle') : t('update.availableTitle')}</p>
          <p className="mt-0.5 text-[13px] text-fg-secondary">
            {ready ? t('update.readyHint') : fillPlaceholders(t('update.availableHint'), { version: update.version })}
          </p>
        </div>
        {!downloading && !ready && (
          <button type="button" onClick={dismiss} aria-label={t('action.close', 'Закрыть')} className="-mt-1 -mr-1 rounded-md p-1 text-fg-tertiary hover:bg-inset hover:text-fg">
            <X className="size-4" />
          </button>
        )}
      </div>
      {downloading && (
        <div className="mt-3">
          <div className="h-1.5 overflow-hidden rounded-full bg-inset">
            <div className="h-full rounded-full bg-primary transition-[width]" style={{ width: `${percent ?? 40}%` }} />
          </div>
          <p className="mt-1 text-[12px] text-fg-tertiary">{percent !== null ? `${percent}%` : t('update.downloading')}</p>
        </div>
      )}
      {status === 'error' && error && <p className="mt-2 text-[12px] text-error-text">{error}</p>}
      {(status === 'available' || status === 'error') && (
        <Button size="sm" className="mt-3 w-full" leftIcon={<Download className="size-3.5" />} onClick={install}>
          {t('update.installButton')}
        </Button>
      )}
      {ready && (
        <Button size="sm" className="mt-3 w-full" leftIcon={<RotateCw className="size-3.5" />} onClick={restart}>
          {t('update.restartButton')}
        </Button>
      )}
    </div>
  );
}
