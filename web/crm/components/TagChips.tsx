import { X } from 'lucide-react';
import { classNames } from '@/app/ui';

export interface TagChipsProps {
  tags: readonly string[];
  // A chip press (filter chips) or a remove mark (the tag editor).
  onPress?: (tag: string) => void;
  onRemove?: (tag: string) => void;
  active?: string | null;
  removeLabel?: string;
}

const CHIP = 'inline-flex max-w-full items-center gap-1 rounded-full px-2.5 py-0.5 text-[12px] font-medium';

export function TagChips({ tags, onPress, onRemove, active, removeLabel }: TagChipsProps) {
  return (
    <div className="flex min-w-0 flex-wrap gap-1.5">
      {tags.map((tag) =>
        onPress ? (
          <button
            key={tag}
            type="button"
            aria-pressed={tag === active}
            onClick={() => onPress(tag)}
            className={classNames(CHIP, 'h-7 focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]', tag === active ? 'border border-primary bg-primary text-on-primary' : 'border border-line bg-base text-fg-secondary hover:text-fg')}
          >
            <span className="truncate">{tag}</span>
          </button>
        ) : (
          <span key={tag} className={classNames(CHIP, 'bg-inset text-fg-secondary')}>
            <span className="truncate">{tag}</span>
            {onRemove && (
              <button type="button" aria-label={`${removeLabel ?? ''} ${tag}`.trim()} className="rounded-full text-fg-tertiary hover:text-fg" onClick={() => onRemove(tag)}>
                <X size={12} />
              </button>
            )}
          </span>
        ),
      )}
    </div>
  );
}
