import { useState, type FormEvent } from 'react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { FormError } from './FormError';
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
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (canRequestReset(email)) void run(() => onRequest(email.trim()));
  };
  return (
    <form className="flex flex-col gap-4" onSubmit={submit} noValidate>
      <p className="text-[14px] text-fg-secondary">
        {t('login.forgotPassword.body', 'Enter your email and we will send you a code to reset your password.')}
      </p>
      <Input
        id="forgot-email"
        label={t('login.email', 'Email')}
        type="email"
        autoComplete="email"
        placeholder="name@company.com"
        autoFocus
        value={email}
        onChange={(e) => setEmail(e.target.value)}
      />
      <FormError message={error} />
      <Button type="submit" size="lg" loading={busy} disabled={!canRequestReset(email)}>
        {t('login.forgotPassword.submit', 'Send reset code')}
      </Button>
      <button type="button" className="self-center text-[13px] text-primary hover:underline" onClick={onBack}>
        {t('login.forgotPassword.back', '← Back to sign in')}
      </button>
    </form>
  );
}
