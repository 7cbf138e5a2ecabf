import { Star } from 'lucide-react';
import { useState } from 'react';
import { classNames } from '@/app/ui';

// Five stars: hovering previews, a click sets the value; "<value>/5" once one is set.
export function StarRating({ label, value, onChange }: { label: string; value: number; onChange: (value: number) => void }) {
  const [hovered, setHovered] = useState(0);
  const shown = hovered || value;
  return (
    <div className="flex items-center gap-2" role="radiogroup" aria-label={label} onMouseLeave={() => setHovered(0)}>
      {[1, 2, 3, 4, 5].map((star) => (
        <button
          key={star}
          type="button"
          role="radio"
          aria-checked={value === star}
          aria-label={`${star}/5`}
          onMouseEnter={() => setHovered(star)}
          onClick={() => onChange(star)}
          className="rounded p-0.5 focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]"
        >
          <Star className={classNames('size-6', star <= shown ? 'fill-[#f59e0b] text-[#f59e0b]' : 'text-fg-tertiary')} aria-hidden />
        </button>
      ))}
      {value > 0 && <span className="text-[13px] text-fg-secondary">{value}/5</span>}
    </div>
  );
}
