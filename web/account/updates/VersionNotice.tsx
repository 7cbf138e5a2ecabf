import { fillPlaceholders, useTranslate } from '@/i18n';
import { UpdateActions } from './UpdateActions';
import type { VersionLevel } from './versions';

export interface GateState {
  level: VersionLevel;
  required: string;
  current: string;
}

export function VersionNotice({ state, onDismiss }: { state: GateState; onDismiss?: () => void }) {
  const t = useTranslate();
  return (
    <div className="fixed inset-0 z-[200] flex items-center justify-center bg-overlay p-4 backdrop-blur-sm" role="dialog" aria-modal="true" aria-labelledby="version-notice-title" data-testid="version-notice">
      <div className="w-full max-w-md rounded-xl border border-line bg-elevated p-6 text-center shadow-[var(--shadow-lg)]">
        <h2 id="version-notice-title" className="text-[18px] font-semibold text-fg">
          {t(`update.${state.level}.title`)}
        </h2>
        <p className="mt-2 text-[14px] text-fg-secondary">
          {fillPlaceholders(t(`update.${state.level}.message`), { version: state.required, current: state.current })}
        </p>
        <div className="mt-5 flex justify-center">
          <UpdateActions major={state.level === 'major'} onLater={onDismiss} />
        </div>
      </div>
    </div>
  );
}
