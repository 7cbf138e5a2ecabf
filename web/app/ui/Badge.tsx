import type { ReactNode } from 'react';
import { classNames } from './classNames';

export type BadgeVariant = 'default' | 'success' | 'warning' | 'error' | 'info' | 'neutral';

const VARIANTS: Record<BadgeVariant, string> = {
  default: 'bg-primary-subtle text-primary-text',
  success: 'bg-success-subtle text-success-text',
  warning: 'bg-warning-subtle text-warning-text',
  error: 'bg-error-subtle text-error-text',
  info: 'bg-info-subtle text-info-text',
  neutral: 'bg-subtle text-fg-secondary',
};

export function Badge({ variant = 'default', children, className }: { variant?: BadgeVariant; children: ReactNode; className?: string }) {
  return (
    <span
      className={classNames(
        'inline-flex items-center gap-1 whitespace-nowrap rounded-[var(--badge-radius,6px)] px-2 py-0.5 text-[12px] font-medium leading-4',
        VARIANTS[variant],
        className,
      )}
    >
      {children}
    </span>
  );
}
