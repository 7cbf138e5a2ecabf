import { useEffect, useState, type FormEvent } from 'react';
import { Navigate, useNavigate } from 'react-router';
import { authApi } from '@/account/api/endpoints';
import { getApiErrorMessage } from '@/account/api/errors';
import { applyLogin, type LoginProgress } from '@/account/login';
import { BusinessTypePicker } from '@/app/business/BusinessTypePicker';
import type { BusinessType } from '@/app/business/businessTypes';
import { Button, Card, Input } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { confirmLocalDataChange } from './confirmLocalDataChange';
import { useLoginFlowStore } from './loginFlowStore';
import { FinishingPanel } from './OAuthFinishingPage';

export default function SocialOnboardingPage() {
  const t = useTranslate();
  const navigate = useNavigate();
  const onboarding = useLoginFlowStore((s) => s.onboarding);
  const [name, setName] = useState('');
  const [type, setType] = useState<BusinessType>('retail');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [progress, setProgress] = useState<LoginProgress | null>(null);
  const [finished, setFinished] = useState(false);

  useEffect(() => {
    if (finished) navigate('/', { replace: true });
  }, [finished, navigate]);

  if (!onboarding) return finished ? null : <Navigate to="/intro" replace />;
  if (progress) return <FinishingPanel progress={progress} />;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const businessName = name.trim();
    if (!businessName || busy) return;
    // A new business is never the stored one: agreeing to move or replace the local data comes first.
    if (!(await confirmLocalDataChange({ id: null, name: businessName }))) return;
    setBusy(true);
    setError(null);
    try {
      const { data } = await authApi.oauthSetupBusiness(onboarding.onboardingToken, businessName, type);
      await applyLogin(data, setProgress);
      useLoginFlowStore.getState().clear();
      setFinished(true);
    } catch (failure) {
      setProgress(null);
      setError(getApiErrorMessage(failure, t('login.social.setupFailed', 'Could not create the business')));
    } finally {
      setBusy(false);
    }
  };

  return (
    <main className="flex min-h-dvh items-center justify-center bg-page p-4" data-testid="social-onboarding">
      <Card className="w-full max-w-lg">
        <form className="flex flex-col gap-5" onSubmit={(e) => void submit(e)} noValidate>
          <div>
            <h1 className="text-[20px] font-semibold text-fg">{t('businessSetup.title', 'Business setup')}</h1>
            <p className="mt-1 text-[14px] text-fg-secondary">
              {fillPlaceholders(t('login.social.welcome', "Welcome, {name}! Let's set up your business."), { name: onboarding.user.name })}
            </p>
          </div>
          <Input
            id="onboarding-business-name"
            label={t('businessSetup.businessName', 'Business name')}
            placeholder={t('businessSetup.businessName.placeholder', 'My shop')}
            autoFocus
            value={name}
            onChange={(e) => setName(e.target.value)}
          />
          <div className="flex flex-col gap-1.5">
            <span id="onboarding-type-label" className="text-[13px] font-medium text-fg-secondary">
              {t('businessSetup.businessType', 'Business type')}
            </span>
            <BusinessTypePicker value={type} onChange={setType} labelledBy="onboarding-type-label" />
          </div>
          {error && (
            <p role="alert" className="text-[13px] text-error-text">
              {error}
            </p>
          )}
          <Button type="submit" size="lg" loading={busy} disabled={name.trim() === ''}>
            {t('businessSetup.create', 'Create business')}
          </Button>
        </form>
      </Card>
    </main>
  );
}
