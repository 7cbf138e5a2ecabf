import type { LucideIcon } from 'lucide-react';
import { Card } from '@/app/ui';

export interface QuickAction {
  id: string;
  label: string;
  icon: LucideIcon;
}

export function QuickActions({ title, actions, onPick }: { title: string; actions: readonly QuickAction[]; onPick: (id: string) => void }) {
  return (
    <Card data-testid="quick-actions" className="min-w-0">
      <h2 className="mb-3 text-[15px] font-semibold text-fg">{title}</h2>
      <div className="grid grid-cols-2 gap-2">
        {actions.map(({ id, label, icon: Icon }) => (
          <button
            key={id}
            type="button"
            onClick={() => onPick(id)}
            className="flex min-w-0 items-center gap-2 rounded-lg border border-line px-3 py-2 text-left text-[13px] text-fg hover:bg-inset focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]"
          >
            <Icon className="size-4 shrink-0 text-primary" aria-hidden />
            <span className="min-w-0 [overflow-wrap:anywhere]">{label}</span>
          </button>
        ))}
      </div>
    </Card>
  );
}
