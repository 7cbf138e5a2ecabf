import { Check } from 'lucide-react';
import { menuIcon } from '@/app/business/menuIcons';
import { MODULE_CATALOG } from '@/app/business/moduleCatalog';
import { Button } from '@/app/ui';
import { classNames } from '@/app/ui/classNames';
import { useTranslate } from '@/i18n';
import { StepHeader } from './StepHeader';
import type { IntroWizard } from '../hooks/useIntroWizard';

export function ModulesStep({ wizard }: { wizard: IntroWizard }) {
  const t = useTranslate();
  return (
    <div className="flex flex-col gap-5">
      <StepHeader step={1} title={t('intro.modules.title', 'Modules')} subtitle={t('intro.modules.subtitle', 'Choose the sections your business needs')} onBack={() => wizard.goToStep(0)} />
      <ul className="flex flex-col gap-2">
        {MODULE_CATALOG.map((entry) => {
          const Icon = menuIcon(entry.icon);
          const selected = wizard.modules.includes(entry.id);
          return (
            <li key={entry.id}>
              <button
                type="button"
                role="checkbox"
                aria-checked={selected}
                data-testid={`intro-module-${entry.id}`}
                onClick={() => wizard.toggle(entry.id)}
                className={classNames(
                  'flex w-full items-center gap-3 rounded-lg border p-3 text-left transition-colors focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
                  selected ? 'border-primary bg-primary-subtle' : 'border-line bg-base hover:border-line-strong',
                )}
              >
                <Icon size={18} className={selected ? 'text-primary-text' : 'text-fg-tertiary'} aria-hidden />
                <span className="min-w-0 flex-1">
                  <span className="block text-[14px] font-medium text-fg">{entry.label}</span>
                  <span className="block text-[12px] text-fg-secondary">{entry.description}</span>
                </span>
                <span className={classNames('flex size-5 shrink-0 items-center justify-center rounded-full border', selected ? 'border-primary bg-primary text-on-primary' : 'border-line-strong')}>
                  {selected && <Check size={12} aria-hidden />}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
      <Button size="lg" onClick={() => wizard.goToStep(2)}>
        {t('intro.action.next', 'Next')}
      </Button>
    </div>
  );
}
