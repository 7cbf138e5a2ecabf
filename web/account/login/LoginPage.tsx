import { ArrowLeft } from 'lucide-react';
import { useNavigate } from 'react-router';
import { getProductWebHost } from '@/account/api/productWebHost';
import { Card, Tabs } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { ForgotPasswordForm } from './ForgotPasswordForm';
import { LoginForm } from './LoginForm';
import { RegisterForm } from './RegisterForm';
import { SyncProgressOverlay } from './SyncProgressOverlay';
import { useLoginPage, type LoginTab } from './useLoginPage';
import { VerifyCodeForm } from './VerifyCodeForm';

function LegalLink({ path, label }: { path: string; label: string }) {
  return (
    <a href={`https://${getProductWebHost()}/${path}`} target="_blank" rel="noopener noreferrer" className="text-primary hover:underline">
      {label}
    </a>
  );
}

export default function LoginPage() {
  const t = useTranslate();
  const navigate = useNavigate();
  const page = useLoginPage();
  if (page.progress) return <SyncProgressOverlay progress={page.progress} />;

  const showTabs = !page.forgot && !page.verify;
  let form;
  if (page.verify) {
    form = <VerifyCodeForm key={page.verify.email} email={page.verify.email} reset={page.verify.reset === true} onSubmit={page.submitCode} onResend={page.resend} />;
  } else if (page.forgot) {
    form = <ForgotPasswordForm onRequest={page.requestReset} onBack={() => page.setForgot(false)} />;
  } else if (page.tab === 'login') {
    form = <LoginForm onSignIn={page.signIn} onForgotPassword={() => page.setForgot(true)} />;
  } else {
    form = <RegisterForm onRegister={page.register} />;
  }

  return (
    <main className="flex min-h-dvh flex-col items-center bg-page px-4 py-6 sm:justify-center" data-testid="login-page">
      <div className="w-full max-w-md">
        <button type="button" onClick={() => navigate(-1)} className="mb-4 inline-flex items-center gap-1.5 text-[14px] text-fg-secondary hover:text-fg">
          <ArrowLeft size={16} />
          {t('common.back', 'Back')}
        </button>
        <Card className="flex flex-col gap-5">
          <div className="flex flex-col items-center gap-2 text-center">
            <img src="/favicon.png" alt="" className="size-12 rounded-xl" />
            <h1 className="text-[20px] font-semibold text-fg">Velmar Online</h1>
            <p className="text-[14px] text-fg-secondary">{t('login.subtitle', 'Sync and shared access')}</p>
          </div>
          {showTabs && (
            <Tabs
              className="self-center"
              tabs={[
                { key: 'login', label: t('login.tab.login', 'Sign in') },
                { key: 'register', label: t('login.tab.register', 'Register') },
              ]}
              activeKey={page.tab}
              onChange={(key) => page.setTab(key as LoginTab)}
            />
          )}
          {form}
        </Card>
        <p className="mt-4 text-center text-[12px] leading-relaxed text-fg-tertiary">
          {t('login.dataNote', 'Your local data stays on this device and is synced with your account.')}{' '}
          <LegalLink path="terms" label={t('legal.terms', 'Terms of Service')} /> {t('legal.and', 'and')}{' '}
          <LegalLink path="privacy" label={t('legal.privacy', 'Privacy Policy')} />
        </p>
      </div>
    </main>
  );
}
