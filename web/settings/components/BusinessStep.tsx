import { BusinessTypePicker } from '@/app/business/BusinessTypePicker';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { StepHeader } from './StepHeader';
import type { IntroWizard } from '../hooks/useIntroWizard';

export function BusinessStep({ wizard }: { wizard: IntroWizard }) {
  const t = useTranslate();
  const ready = wizard.businessName.trim() !== '';
  return (
    <div className="flex flex-col gap-5">
      <StepHeader step={0} title={t('intro.business.title', 'Your business')} subtitle={t('intro.business.subtitle', 'Tell us a little about your business')} onBack={wizard.backToModeChoice} />
      <Input
        id="intro-business-name"
        label={t('intro.business.name.label', 'Business name')}
        placeholder={t('intro.business.name.placeholder', 'For example, Corner Shop')}
        autoFocus
        value={wizard.businessName}
        onChange={(e) => wizard.setBusinessName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter' && ready) wizard.goToStep(1);
        }}
      />
      <div className="flex flex-col gap-1.5">
        <span id="intro-type-label" className="text-[13px] font-medium text-fg-secondary">
          {t('intro.business.type.label', 'Business type')}
        </span>
        <BusinessTypePicker value={wizard.businessType} onChange={wizard.chooseType} labelledBy="intro-type-label" />
      </div>
      <Button size="lg" disabled={!ready} onClick={() => wizard.goToStep(1)}>
        {t('intro.action.next', 'Next')}
      </Button>
    </div>
  );
}
