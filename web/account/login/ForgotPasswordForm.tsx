import { useState } from 'react';
import { useTranslate } from '@/i18n';
import { AccountForm } from './AccountForm';
import { EmailField } from './EmailField';
import { canRequestReset } from './loginRules';
import { useSubmit } from './useSubmit';

interface ForgotPasswordFormProps {
  onRequest: (email: string) => Promise<void>;
  onBack: () => void;
}

export function ForgotPasswordForm({ onRequest, onBack }: ForgotPasswordFormProps) {
  const t = useTranslate();
  const [email, setEmail] = useState('');
  const { busy, error, run } = useSubmit(t('login.forgotPassword.error', 'Could not send the code. Please try again.'));
  return (
    <AccountForm
      ready={canRequestReset(email)}
      busy={busy}
      error={error}
      submitLabel={t('login.forgotPassword.submit', 'Send reset code')}
      onSubmit={() => void run(() => onRequest(email.trim()))}
      after={
        <button type="button" className="self-center text-[13px] text-primary hover:underline" onClick={onBack}>
          {t('login.forgotPassword.back', '← Back to sign in')}
        </button>
      }
    >
      <p className="text-[14px] text-fg-secondary">
        {t('login.forgotPassword.body', 'Enter your email and we will send you a code to reset your password.')}
      </p>
      <EmailField id="forgot-email" autoFocus value={email} onChange={setEmail} />
    </AccountForm>
  );
}
