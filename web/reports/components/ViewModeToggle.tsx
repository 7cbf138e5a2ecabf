import { LayoutGrid, List } from 'lucide-react';
import type { ReportViewMode } from '@/app/featureContract';
import { Button } from '@/app/ui';

export function ViewModeToggle({ mode, gridLabel, listLabel, onChange }: { mode: ReportViewMode; gridLabel: string; listLabel: string; onChange: (mode: ReportViewMode) => void }) {
  return (
    <div className="flex gap-1">
      <Button size="sm" variant={mode === 'grid' ? 'secondary' : 'ghost'} aria-pressed={mode === 'grid'} title={gridLabel} aria-label={gridLabel} onClick={() => onChange('grid')}>
        <LayoutGrid size={14} />
      </Button>
      <Button size="sm" variant={mode === 'list' ? 'secondary' : 'ghost'} aria-pressed={mode === 'list'} title={listLabel} aria-label={listLabel} onClick={() => onChange('list')}>
        <List size={14} />
      </Button>
    </div>
  );
}
