import { Inbox } from 'lucide-react';
import type { ReactNode } from 'react';
import { Button } from './Button';

export interface EmptyStateProps {
  icon?: ReactNode;
  title: ReactNode;
  description?: ReactNode;
  action?: { label: string; onClick: () => void };
}

export function EmptyState({ icon, title, description, action }: EmptyStateProps) {
  return (
    <div className="flex flex-col items-center justify-center gap-2 px-6 py-10 text-center">
      <div className="mb-1 flex size-12 items-center justify-center rounded-full bg-subtle text-fg-tertiary">
        {icon ?? <Inbox className="size-6" />}
      </div>
      <p className="text-[15px] font-semibold text-fg">{title}</p>
      {description && <p className="max-w-sm text-[13px] text-fg-secondary">{description}</p>}
      {action && (
        <Button size="sm" className="mt-2" onClick={action.onClick}>
          {action.label}
        </Button>
      )}
    </div>
  );
}
