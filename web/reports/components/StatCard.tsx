import type { ReactNode } from 'react';
import { Card, classNames } from '@/app/ui';

export interface StatCardProps {
  label: string;
  value: string;
  sub?: string;
  // The accent of the icon and value.
  color: string;
  icon?: ReactNode;
  // Marks a figure that wants attention (a ring and a dot).
  alert?: boolean;
  onClick?: () => void;
  testId?: string;
}

// One figure of the dashboard's grid; a card with an action is a button.
export function StatCard({ label, value, sub, color, icon, alert = false, onClick, testId }: StatCardProps) {
  const body = (
    <>
      <div className="flex items-start justify-between gap-2">
        <span className="min-w-0 text-[12px] font-medium leading-4 text-fg-secondary break-words hyphens-auto">{label}</span>
        {icon && (
          <span className="flex size-8 shrink-0 items-center justify-center rounded-lg" style={{ color, backgroundColor: `${color}1f` }} aria-hidden>
            {icon}
          </span>
        )}
      </div>
      <span className="mt-1 block text-[20px] font-semibold leading-7 tabular-nums text-fg [overflow-wrap:anywhere]" style={alert ? { color } : undefined}>
        {value}
      </span>
      {sub && <span className="mt-0.5 block text-[12px] leading-4 text-fg-tertiary [overflow-wrap:anywhere]">{sub}</span>}
      {alert && <span className="absolute top-2 right-2 size-2 rounded-full" style={{ backgroundColor: color }} aria-hidden />}
    </>
  );
  return (
    <Card
      className={classNames('relative min-w-0', alert && 'ring-1')}
      style={alert ? { ['--tw-ring-color' as string]: color } : undefined}
      hoverable={Boolean(onClick)}
      padding={!onClick}
      data-testid={testId}
      data-alert={alert || undefined}
    >
      {onClick ? (
        <button type="button" onClick={onClick} className="block w-full rounded-[inherit] p-[var(--card-padding)] text-left focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]">
          {body}
        </button>
      ) : (
        body
      )}
    </Card>
  );
}
