import type { ReactNode } from 'react';
import { Button } from '@/app/ui';

export interface RowAction {
  label: string;
  icon: ReactNode;
  onClick: () => void;
}

// Icon buttons of a card or table row; a click does not reach the row.
export function RowActions({ actions }: { actions: readonly RowAction[] }) {
  return (
    <div className="flex shrink-0 items-center gap-0.5">
      {actions.map((action) => (
        <Button
          key={action.label}
          size="sm"
          variant="ghost"
          aria-label={action.label}
          title={action.label}
          onClick={(event) => {
            event.stopPropagation();
            action.onClick();
          }}
        >
          {action.icon}
        </Button>
      ))}
    </div>
  );
}
