import { Save } from 'lucide-react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { SlugProblem } from './editorRules';

const PROBLEM_TEXTS: Record<SlugProblem, string> = {
  empty: 'myPage.slug.hint',
  taken: 'myPage.slug.taken',
  reserved: 'myPage.slug.reserved',
  format: 'myPage.slug.format',
};

interface SaveBarProps {
  dirty: boolean;
  problem: SlugProblem | null;
  saving: boolean;
  disabled: boolean;
}

// Always in view at the bottom of the editor: what keeps the page from being saved, and the save button.
export function SaveBar({ dirty, problem, saving, disabled }: SaveBarProps) {
  const t = useTranslate();
  return (
    <div className="sticky bottom-0 z-10 -mx-4 mt-4 border-t border-line bg-page/95 px-4 py-3 backdrop-blur md:-mx-6 md:px-6" data-testid="my-page-save-bar">
      <div className="mx-auto flex max-w-3xl items-center justify-between gap-3">
        <div className="min-w-0 text-[13px]" aria-live="polite">
          {problem && <p className="text-error-text">{t(PROBLEM_TEXTS[problem])}</p>}
          {!problem && dirty && <p className="text-fg-secondary">{t('myPage.unsaved')}</p>}
        </div>
        <Button type="submit" leftIcon={<Save className="size-4" />} loading={saving} disabled={disabled}>
          {t('myPage.save')}
        </Button>
      </div>
    </div>
  );
}
