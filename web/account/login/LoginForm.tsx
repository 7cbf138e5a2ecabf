import { useState } from 'react';
import { useTranslate } from '@/i18n';
import { AccountForm } from './AccountForm';
import { EmailField } from './EmailField';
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
  return (
    <AccountForm
      ready={canSignIn(email, password)}
      busy={busy}
      error={error}
      submitLabel={t('login.submit', 'Sign in')}
      onSubmit={() => void run(() => onSignIn(email.trim(), password))}
    >
      <EmailField id="login-email" autoFocus value={email} onChange={setEmail} />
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
    </AccountForm>
  );
}
