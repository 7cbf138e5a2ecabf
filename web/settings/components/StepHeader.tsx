import { ArrowLeft } from 'lucide-react';
import { classNames } from '@/app/ui/classNames';
import { useTranslate } from '@/i18n';

interface StepHeaderProps {
  step: number;
  title: string;
  subtitle: string;
  onBack: () => void;
}

// The back link, the three progress dots (the current one wide) and the step's titles.
export function StepHeader({ step, title, subtitle, onBack }: StepHeaderProps) {
  const t = useTranslate();
  return (
    <div className="flex flex-col gap-4">
      <button type="button" onClick={onBack} className="inline-flex items-center gap-1.5 self-start text-[14px] text-fg-secondary hover:text-fg">
        <ArrowLeft size={16} aria-hidden />
        {t('action.back', 'Back')}
      </button>
      <div className="flex gap-1.5" aria-hidden>
        {[0, 1, 2].map((dot) => (
          <span key={dot} className={classNames('h-1.5 rounded-full transition-all', dot === step ? 'w-6 bg-primary' : 'w-1.5 bg-line-strong')} />
        ))}
      </div>
      <div>
        <h1 className="text-[20px] font-semibold text-fg">{title}</h1>
        <p className="mt-1 text-[14px] text-fg-secondary">{subtitle}</p>
      </div>
    </div>
  );
}
