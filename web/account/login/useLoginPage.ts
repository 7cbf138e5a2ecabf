import { useCallback, useState } from 'react';
import { useNavigate } from 'react-router';
import { authApi } from '@/account/api/endpoints';
import type { LoginResult } from '@/account/api/types';
import { applyLogin, type LoginProgress } from './applyLogin';
import type { Registration } from './RegisterForm';

export type LoginTab = 'login' | 'register';
export type VerifyStep = { email: string; password: string; reset?: false } | { email: string; reset: true };

// The sign-in page's state and its server calls; every call rejects with the server's error for the form.
export function useLoginPage() {
  const navigate = useNavigate();
  const [tab, setTab] = useState<LoginTab>('login');
  const [progress, setProgress] = useState<LoginProgress | null>(null);
  const [verify, setVerify] = useState<VerifyStep | null>(null);
  const [forgot, setForgot] = useState(false);

  const finish = useCallback(
    async (result: LoginResult) => {
      try {
        await applyLogin(result, setProgress);
      } finally {
        setProgress(null);
      }
      navigate('/', { replace: true });
    },
    [navigate],
  );

  const signIn = useCallback(
    async (email: string, password: string) => finish((await authApi.login(email, password)).data),
    [finish],
  );

  const register = useCallback(
    async (registration: Registration) => {
      const { data } = await authApi.register({ ...registration, businessType: 'retail' });
      if ('verificationRequired' in data && data.verificationRequired) {
        setVerify({ email: registration.email, password: registration.password });
        return;
      }
      await finish(data as LoginResult);
    },
    [finish],
  );

  const requestReset = useCallback(async (email: string) => {
    await authApi.forgotPassword(email);
    setForgot(false);
    setVerify({ email, reset: true });
  }, []);

  const submitCode = useCallback(
    async (code: string, newPassword: string) => {
      if (!verify) return;
      if (verify.reset) {
        await authApi.resetPassword(verify.email, code, newPassword);
        setVerify(null);
        setTab('login');
        return;
      }
      await authApi.verifyEmail(verify.email, code);
      await signIn(verify.email, verify.password);
    },
    [verify, signIn],
  );

  const resend = useCallback(async () => {
    if (!verify) return;
    if (verify.reset) await authApi.forgotPassword(verify.email);
    else await authApi.resendVerification(verify.email);
  }, [verify]);

  return { tab, setTab, progress, verify, forgot, setForgot, signIn, register, requestReset, submitCode, resend };
}
