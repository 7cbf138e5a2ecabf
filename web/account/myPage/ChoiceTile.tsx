import type { ReactNode } from 'react';

interface ChoiceTileProps {
  name: string;
  checked: boolean;
  onSelect: () => void;
  label: string;
  children: ReactNode;
}

// One choice of a radio group drawn as a tile; the arrow keys move between the tiles of a group.
export function ChoiceTile({ name, checked, onSelect, label, children }: ChoiceTileProps) {
  return (
    <label className="flex cursor-pointer flex-col gap-1.5 rounded-lg border border-line p-2 text-[12px] text-fg-secondary transition-colors hover:border-line-strong has-[:checked]:border-primary has-[:checked]:text-fg has-[:checked]:shadow-[0_0_0_1px_var(--primary)] has-[:focus-visible]:outline-2 has-[:focus-visible]:outline-offset-2 has-[:focus-visible]:outline-[var(--border-focus)]">
      <input type="radio" name={name} checked={checked} onChange={onSelect} className="sr-only" />
      {children}
      <span className="truncate text-center font-medium">{label}</span>
    </label>
  );
}
