import { TriangleAlert } from 'lucide-react';
import { useTranslate } from '@/i18n';
import { Button } from './Button';

// Covers its positioned parent (a form dialog) and asks before the form is left.
export function UnsavedChangesOverlay({ onStay, onLeave }: { onStay: () => void; onLeave: () => void }) {
  const t = useTranslate();
  return (
    <div role="alertdialog" aria-modal="true" className="absolute inset-0 z-20 flex items-center justify-center bg-elevated/95 p-6 backdrop-blur-sm">
      <div className="flex max-w-xs flex-col items-center gap-3 text-center">
        <div className="flex size-11 items-center justify-center rounded-full bg-warning-subtle text-warning">
          <TriangleAlert className="size-5" />
        </div>
        <p className="text-[15px] font-semibold text-fg">{t('unsaved.title', 'Несохранённые изменения')}</p>
        <p className="text-[13px] text-fg-secondary">{t('unsaved.desc', 'У вас есть несохранённые изменения. Уйти без сохранения?')}</p>
        <div className="mt-2 flex gap-2">
          {/* The question appears over a form that already has the focus, so "Stay" takes it. */}
          <Button variant="ghost" onClick={onStay} autoFocus>
            {t('unsaved.stay', 'Остаться')}
          </Button>
          <Button variant="danger" onClick={onLeave}>
            {t('unsaved.leave', 'Уйти без сохранения')}
          </Button>
        </div>
      </div>
    </div>
  );
}
