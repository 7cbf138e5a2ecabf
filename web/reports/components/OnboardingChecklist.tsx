import { CheckCircle2, Circle, X } from 'lucide-react';
import { Button, Card } from '@/app/ui';

export interface ChecklistStep {
  id: string;
  label: string;
  description: string;
  actionLabel: string;
  done: boolean;
}

export interface OnboardingChecklistProps {
  title: string;
  description: string;
  progress: string;
  percent: number;
  doneLabel: string;
  closeLabel: string;
  steps: readonly ChecklistStep[];
  onOpen: (id: string) => void;
  onClose: () => void;
}

export function OnboardingChecklist({ title, description, progress, percent, doneLabel, closeLabel, steps, onOpen, onClose }: OnboardingChecklistProps) {
  return (
    <Card data-testid="onboarding">
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="text-[15px] font-semibold text-fg">{title}</h2>
          <p className="text-[13px] text-fg-secondary">{description}</p>
        </div>
        <button type="button" onClick={onClose} aria-label={closeLabel} title={closeLabel} className="rounded-md p-1 text-fg-tertiary hover:bg-inset hover:text-fg">
          <X className="size-4" aria-hidden />
        </button>
      </div>
      <div className="mt-3 flex items-center gap-3">
        <div className="h-2 flex-1 overflow-hidden rounded-full bg-inset">
          <div className="h-full rounded-full bg-primary" style={{ width: `${percent}%` }} />
        </div>
        <span className="shrink-0 text-[12px] text-fg-secondary">
          {progress} · {percent}%
        </span>
      </div>
      <ul className="mt-3 flex flex-col gap-2">
        {steps.map((step) => (
          <li key={step.id} data-step={step.id} data-done={step.done} className="flex flex-wrap items-center gap-3 rounded-md px-2 py-1.5">
            {step.done ? <CheckCircle2 className="size-5 shrink-0 text-success" aria-hidden /> : <Circle className="size-5 shrink-0 text-fg-tertiary" aria-hidden />}
            <div className="min-w-0 flex-1 basis-48">
              <p className="text-[14px] font-medium text-fg">{step.label}</p>
              <p className="text-[12px] text-fg-secondary">{step.done ? doneLabel : step.description}</p>
            </div>
            {!step.done && (
              <Button size="sm" variant="outline" onClick={() => onOpen(step.id)}>
                {step.actionLabel}
              </Button>
            )}
          </li>
        ))}
      </ul>
    </Card>
  );
}
