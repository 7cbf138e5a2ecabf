import { LayoutGrid, List } from 'lucide-react';
import { classNames } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { SupplyViewMode } from '../hooks/useSupplyViewMode';

export function ViewModeToggle({ mode, onChange }: { mode: SupplyViewMode; onChange: (mode: SupplyViewMode) => void }) {
  const t = useTranslate();
  const buttons: [SupplyViewMode, string, typeof List][] = [
    ['grid', t('stock.view.grid', 'Grid'), LayoutGrid],
    ['list', t('stock.view.list', 'List'), List],
  ];
  return (
    <div className="inline-flex shrink-0 gap-1 rounded-lg bg-inset p-1" role="group">
      {buttons.map(([value, title, Icon]) => (
        <button
          key={value}
          type="button"
          title={title}
          aria-label={title}
          aria-pressed={mode === value}
          onClick={() => onChange(value)}
          className={classNames(
            'flex size-8 items-center justify-center rounded-md focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
            mode === value ? 'bg-primary text-on-primary' : 'text-fg-secondary hover:bg-base',
          )}
        >
          <Icon size={16} />
        </button>
      ))}
    </div>
  );
}
