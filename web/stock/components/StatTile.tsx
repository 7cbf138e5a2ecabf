import type { ReactNode } from 'react';
import { classNames } from '@/app/ui';

export function StatTile({ label, value, tone }: { label: ReactNode; value: ReactNode; tone?: 'warning' | 'danger' }) {
  return (
    <div className="rounded-lg border border-line bg-base px-3 py-2.5">
      <div className="text-[12px] text-fg-secondary">{label}</div>
      <div className={classNames('mt-0.5 text-[18px] font-semibold tabular-nums', tone === 'warning' ? 'text-warning-text' : tone === 'danger' ? 'text-error-text' : 'text-fg')}>{value}</div>
    </div>
  );
}
