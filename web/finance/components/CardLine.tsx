// One label and value line of a figure card.
export function CardLine({ label, value, className }: { label: string; value: string; className?: string }) {
  return (
    <div className="flex min-w-0 justify-between gap-2">
      <span className="truncate text-fg-secondary">{label}</span>
      <span className={`shrink-0 tabular-nums ${className ?? 'text-fg'}`}>{value}</span>
    </div>
  );
}
