import { Navigate, useNavigate } from 'react-router';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { Card } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { BusinessStep } from '../components/BusinessStep';
import { LanguagePicker } from '../components/LanguagePicker';
import { ModeChoice } from '../components/ModeChoice';
import { ModulesStep } from '../components/ModulesStep';
import { useIntroWizard } from '../hooks/useIntroWizard';
import { WarehouseStep } from '../components/WarehouseStep';

function IntroWizardCard() {
  const t = useTranslate();
  const navigate = useNavigate();
  const wizard = useIntroWizard();
  let content;
  if (wizard.mode === null) content = <ModeChoice onOffline={wizard.chooseOffline} onOnline={() => navigate('/login')} />;
  else if (wizard.step === 0) content = <BusinessStep wizard={wizard} />;
  else if (wizard.step === 1) content = <ModulesStep wizard={wizard} />;
  else content = <WarehouseStep wizard={wizard} />;
  return (
    <main className="flex min-h-dvh flex-col items-center bg-page px-4 py-6 sm:justify-center" data-testid="intro-page">
      <Card className="relative w-full max-w-lg">
        <div className="mb-2 flex justify-end">
          <LanguagePicker />
        </div>
        {content}
      </Card>
      <p className="mt-4 text-center text-[12px] text-fg-tertiary">{t('intro.footer', 'Velmar WMS · All data is stored on your device')}</p>
    </main>
  );
}

export default function IntroPage() {
  const hasBusiness = useBusinessStore((s) => s.business !== null);
  if (hasBusiness) return <Navigate to="/" replace />;
  return <IntroWizardCard />;
}
