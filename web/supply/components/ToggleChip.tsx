import { Button } from '@/app/ui';

export function ToggleChip({ pressed, onChange, children }: { pressed: boolean; onChange: (pressed: boolean) => void; children: string }) {
  return (
    <Button size="sm" variant={pressed ? 'primary' : 'outline'} aria-pressed={pressed} onClick={() => onChange(!pressed)}>
      {children}
    </Button>
  );
}
