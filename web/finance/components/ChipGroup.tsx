import { Button } from '@/app/ui';

// A row of pressable chips, one of them chosen.
export function ChipGroup<T extends string>({ options, value, onChange, label }: { options: readonly { value: T; label: string }[]; value: T; onChange: (value: T) => void; label: string }) {
  return (
    <div className="flex flex-wrap gap-1" role="group" aria-label={label}>
      {options.map((option) => (
        <Button key={option.value} size="sm" variant={value === option.value ? 'primary' : 'outline'} aria-pressed={value === option.value} onClick={() => onChange(option.value)}>
          {option.label}
        </Button>
      ))}
    </div>
  );
}
