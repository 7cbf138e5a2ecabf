import type { ReactNode } from 'react';
import { classNames } from '@/app/ui';
import { TONE_TEXT, type Tone } from '../rules/tones';

export function FigureCard({ label, value, tone, sub, large }: { label: ReactNode; value: ReactNode; tone?: Tone; sub?: ReactNode; large?: boolean }) {
  return (
    <div className="min-w-0 rounded-lg border border-line bg-base px-3 py-2.5" data-figure>
      <div className="truncate text-[12px] text-fg-secondary">{label}</div>
      <div className={classNames('mt-0.5 break-words font-semibold tabular-nums', large ? 'text-[22px]' : 'text-[18px]', tone ? TONE_TEXT[tone] : 'text-fg')}>{value}</div>
      {sub && <div className="mt-0.5 text-[12px] text-fg-secondary">{sub}</div>}
    </div>
  );
}
