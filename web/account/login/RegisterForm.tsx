import { useState } from 'react';
import { Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { AccountForm } from './AccountForm';
import { EmailField } from './EmailField';
import { PasswordField } from './PasswordField';
import { canRegister } from './loginRules';
import { useSubmit } from './useSubmit';

export interface Registration {
  name: string;
  email: string;
  password: string;
  businessName: string;
}

export function RegisterForm({ onRegister }: { onRegister: (registration: Registration) => Promise<void> }) {
  const t = useTranslate();
  const [name, setName] = useState('');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [businessName, setBusinessName] = useState('');
  const { busy, error, run } = useSubmit(t('login.error.register', 'Registration failed'));
  return (
    <AccountForm
      ready={canRegister(name, email, password, businessName)}
      busy={busy}
      error={error}
      submitLabel={t('login.registerSubmit', 'Create account')}
      onSubmit={() =>
        void run(() => onRegister({ name: name.trim(), email: email.trim(), password, businessName: businessName.trim() }))
      }
    >
      <Input
        id="register-name"
        label={t('login.name', 'Name')}
        placeholder={t('login.name.placeholder', 'Your name')}
        autoComplete="name"
        autoFocus
        value={name}
        onChange={(e) => setName(e.target.value)}
      />
      <EmailField id="register-email" value={email} onChange={setEmail} />
      <PasswordField
        id="register-password"
        label={t('login.password', 'Password')}
        placeholder={t('login.password.minPlaceholder', 'Minimum 8 characters')}
        autoComplete="new-password"
        value={password}
        onChange={(e) => setPassword(e.target.value)}
      />
      <Input
        id="register-business"
        label={t('login.businessName', 'Business name')}
        placeholder={t('login.businessName.placeholder', 'My shop')}
        value={businessName}
        onChange={(e) => setBusinessName(e.target.value)}
      />
    </AccountForm>
  );
}
