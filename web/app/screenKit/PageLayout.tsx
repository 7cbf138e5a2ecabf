import type { ReactNode } from 'react';
import { Button, type ButtonVariant } from '@/app/ui/Button';

export interface PageAction {
  label: string;
  icon?: ReactNode;
  onClick: () => void;
  variant?: ButtonVariant;
  disabled?: boolean;
}

export interface PageLayoutProps {
  title: ReactNode;
  description?: ReactNode;
  actions?: PageAction[];
  // Controls that share the heading's row (a screen's tabs where height is short).
  besideTitle?: ReactNode;
  children?: ReactNode;
}

// The frame of a screen's own content: heading row with actions, then the scrolling body.
export function PageLayout({ title, description, actions, besideTitle, children }: PageLayoutProps) {
  return (
    <div className="flex h-full min-h-0 flex-col">
      <div className="flex flex-wrap items-start justify-between gap-3 px-4 pt-5 pb-4 md:px-6">
        <div className="min-w-0">
          <h1 className="text-[22px] font-semibold leading-7 text-fg">{title}</h1>
          {description && <p className="mt-1 text-[13px] text-fg-secondary">{description}</p>}
        </div>
        {besideTitle}
        {actions && actions.length > 0 && (
          <div className="flex flex-wrap items-center gap-2">
            {actions.map((action) => (
              <Button
                key={action.label}
                size="sm"
                variant={action.variant ?? 'primary'}
                leftIcon={action.icon}
                disabled={action.disabled}
                onClick={action.onClick}
              >
                {action.label}
              </Button>
            ))}
          </div>
        )}
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto px-4 pb-6 md:px-6">{children}</div>
    </div>
  );
}
