// One choice of a set (a tariff, "unlimited"): a button that shows whether it is chosen.
import type { ReactNode } from 'react';

export function ChoiceButton({ chosen, onChoose, children }: { chosen: boolean; onChoose: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onChoose}
      className={`flex min-h-[44px] w-full items-center justify-between gap-3 rounded-md border px-3 py-2 text-left text-[14px] ${
        chosen ? 'border-primary bg-primary-subtle text-fg' : 'border-line bg-surface text-fg hover:border-line-strong'
      }`}
    >
      {children}
    </button>
  );
}
