// The clock of a game on its card: time left of a timed game (red in its last five minutes), or the time
// played of an open-ended one. It alone re-renders on the shared clock's tick.
import { useEffect, useRef } from 'react';
import { useTranslate } from '@/i18n';
import { useBilliardClock } from '../hooks/useBilliardClock';
import { formatElapsed, formatMinutesSeconds } from '../rules/durations';

const LAST_MINUTES_SECONDS = 300;

export interface BilliardSessionTimerProps {
  startedAt: string;
  scheduledEndAt: string | null;
  onExpired: () => void;
}

export function BilliardSessionTimer({ startedAt, scheduledEndAt, onExpired }: BilliardSessionTimerProps) {
  const t = useTranslate();
  const now = useBilliardClock();
  const expiredFor = useRef<string | null>(null);
  const remaining = scheduledEndAt ? Math.floor((Date.parse(scheduledEndAt) - now) / 1000) : null;
  const expired = remaining !== null && remaining <= 0;
  const mark = `${startedAt}|${scheduledEndAt ?? ''}`;

  useEffect(() => {
    if (expired && expiredFor.current !== mark) {
      expiredFor.current = mark;
      onExpired();
    }
  }, [expired, mark, onExpired]);

  if (remaining === null) {
    return (
      <div className="text-center" data-testid="billiard-timer">
        <div className="font-mono text-[22px] font-semibold tabular-nums text-fg">{formatElapsed(startedAt, now)}</div>
        <div className="text-[12px] text-fg-secondary">{t('billiard.timer.unlimited', '∞ unlimited')}</div>
      </div>
    );
  }
  return (
    <div className="text-center" data-testid="billiard-timer">
      <div className={`font-mono text-[22px] font-semibold tabular-nums ${remaining < LAST_MINUTES_SECONDS ? 'text-error' : 'text-fg'}`}>
        {expired ? '00:00' : formatMinutesSeconds(remaining)}
      </div>
      <div className="text-[12px] text-fg-secondary">
        {expired ? t('billiard.timer.expired', 'time is up') : t('billiard.timer.remaining', 'remaining')}
      </div>
    </div>
  );
}
