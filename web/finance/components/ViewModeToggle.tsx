import { LayoutGrid, List } from 'lucide-react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';

export function ViewModeToggle({ mode, onChange }: { mode: FinanceViewMode; onChange: (mode: FinanceViewMode) => void }) {
  const t = useTranslate();
  const options: [FinanceViewMode, string, typeof List][] = [
    ['grid', t('finance.view.grid', 'Cards'), LayoutGrid],
    ['list', t('finance.view.list', 'Table'), List],
  ];
  return (
    <div className="flex shrink-0 gap-1" role="group">
      {options.map(([value, title, Icon]) => (
        <Button key={value} size="sm" variant={mode === value ? 'primary' : 'ghost'} title={title} aria-label={title} aria-pressed={mode === value} onClick={() => onChange(value)}>
          <Icon size={14} />
        </Button>
      ))}
    </div>
  );
}
