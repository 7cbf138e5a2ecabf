import { useState, type FormEvent } from 'react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { FormError } from './FormError';
import { PasswordField } from './PasswordField';
import { canSignIn } from './loginRules';
import { useSubmit } from './useSubmit';

interface LoginFormProps {
  onSignIn: (email: string, password: string) => Promise<void>;
  onForgotPassword: () => void;
}

export function LoginForm({ onSignIn, onForgotPassword }: LoginFormProps) {
  const t = useTranslate();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const { busy, error, run } = useSubmit(t('login.error.invalidCredentials', 'Invalid email or password'));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (canSignIn(email, password)) void run(() => onSignIn(email.trim(), password));
  };
  return (
    <form className="flex flex-col gap-4" onSubmit={submit} noValidate>
      <Input
        id="login-email"
        label={t('login.email', 'Email')}
        type="email"
        autoComplete="email"
        placeholder="name@company.com"
        autoFocus
        value={email}
        onChange={(e) => setEmail(e.target.value)}
      />
      <PasswordField
        id="login-password"
        label={t('login.password', 'Password')}
        placeholder={t('login.password.placeholder', 'Your password')}
        autoComplete="current-password"
        value={password}
        onChange={(e) => setPassword(e.target.value)}
      />
      <button type="button" className="self-start text-[13px] text-primary hover:underline" onClick={onForgotPassword}>
        {t('login.forgotPassword', 'Forgot password?')}
      </button>
      <FormError message={error} />
      <Button type="submit" size="lg" loading={busy} disabled={!canSignIn(email, password)}>
        {t('login.submit', 'Sign in')}
      </Button>
    </form>
  );
}
