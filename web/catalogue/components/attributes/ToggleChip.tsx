import { Check } from 'lucide-react';
import { classNames } from '@/app/ui';

// A pressable mark of the attribute forms (required, filterable, searchable).
export function ToggleChip({ label, pressed, onChange }: { label: string; pressed: boolean; onChange(pressed: boolean): void }) {
  return (
    <button
      type="button"
      aria-pressed={pressed}
      onClick={() => onChange(!pressed)}
      className={classNames(
        'inline-flex h-8 items-center gap-1.5 rounded-full border px-3 text-[13px] font-medium transition-colors',
        pressed ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line bg-transparent text-fg-secondary hover:border-line-strong hover:text-fg',
      )}
    >
      {pressed && <Check className="size-3.5" aria-hidden />}
      {label}
    </button>
  );
}
