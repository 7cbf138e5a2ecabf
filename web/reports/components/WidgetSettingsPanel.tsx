import { Button, Card } from '@/app/ui';

export interface WidgetOption {
  id: string;
  label: string;
  visible: boolean;
}

export interface WidgetSettingsPanelProps {
  title: string;
  description: string;
  resetLabel: string;
  options: readonly WidgetOption[];
  onToggle: (id: string, visible: boolean) => void;
  onReset: () => void;
}

export function WidgetSettingsPanel({ title, description, resetLabel, options, onToggle, onReset }: WidgetSettingsPanelProps) {
  return (
    <Card data-testid="widget-settings">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="text-[15px] font-semibold text-fg">{title}</h2>
          <p className="text-[13px] text-fg-secondary">{description}</p>
        </div>
        <Button size="sm" variant="secondary" onClick={onReset}>
          {resetLabel}
        </Button>
      </div>
      <div className="mt-3 grid grid-cols-1 gap-2 sm:grid-cols-2 lg:grid-cols-3">
        {options.map((option) => (
          <label key={option.id} className="flex min-w-0 cursor-pointer items-center gap-2 rounded-md px-2 py-1.5 text-[13px] text-fg hover:bg-inset">
            <input
              type="checkbox"
              className="size-4 shrink-0 accent-[var(--color-primary)]"
              checked={option.visible}
              onChange={(event) => onToggle(option.id, event.target.checked)}
              data-widget={option.id}
            />
            <span className="min-w-0 [overflow-wrap:anywhere]">{option.label}</span>
          </label>
        ))}
      </div>
    </Card>
  );
}
