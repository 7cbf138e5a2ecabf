import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { applyLogin, type LoginProgress } from '@/account/login';
import { Spinner } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { confirmLocalDataChange } from './confirmLocalDataChange';
import { useLoginFlowStore } from './loginFlowStore';

export function FinishingPanel({ progress }: { progress: LoginProgress | null }) {
  const t = useTranslate();
  return (
    <main className="flex min-h-dvh flex-col items-center justify-center gap-4 bg-page p-6 text-center" data-testid="oauth-finishing">
      <img src="/favicon.png" alt="" className="size-14 rounded-2xl" />
      <Spinner size="lg" />
      <p className="text-[15px] text-fg-secondary">
        {progress ? t(`sync.phase.${progress.phase}`, progress.phase) : t('login.social.finishing', 'Finishing sign-in…')}
      </p>
    </main>
  );
}

export default function OAuthFinishingPage() {
  const navigate = useNavigate();
  const [progress, setProgress] = useState<LoginProgress | null>(null);
  const started = useRef(false);
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const { pendingLogin, clear } = useLoginFlowStore.getState();
    if (!pendingLogin) {
      navigate('/intro', { replace: true });
      return;
    }
    (async () => {
      try {
        if (await confirmLocalDataChange(pendingLogin.business)) await applyLogin(pendingLogin, setProgress);
      } catch (error) {
        console.error('[oauth] applying the sign-in failed:', error);
      } finally {
        clear();
        navigate('/', { replace: true });
      }
    })();
  }, [navigate]);
  return <FinishingPanel progress={progress} />;
}
