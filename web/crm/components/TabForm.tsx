import type { ReactNode } from 'react';

// A tab's entry form: a titled box whose Enter or submit button hands over to `onSubmit`.
export function TabForm({ title, onSubmit, children }: { title: string; onSubmit: () => void; children: ReactNode }) {
  return (
    <form
      className="flex flex-col gap-2 rounded-lg border border-line p-3"
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <h3 className="text-[13px] font-semibold text-fg">{title}</h3>
      {children}
    </form>
  );
}
