import { useState, type FormEvent } from 'react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { FormError } from './FormError';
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
  const ready = canRegister(name, email, password, businessName);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    void run(() => onRegister({ name: name.trim(), email: email.trim(), password, businessName: businessName.trim() }));
  };
  return (
    <form className="flex flex-col gap-4" onSubmit={submit} noValidate>
      <Input
        id="register-name"
        label={t('login.name', 'Name')}
        placeholder={t('login.name.placeholder', 'Your name')}
        autoComplete="name"
        autoFocus
        value={name}
        onChange={(e) => setName(e.target.value)}
      />
      <Input
        id="register-email"
        label={t('login.email', 'Email')}
        type="email"
        autoComplete="email"
        placeholder="name@company.com"
        value={email}
        onChange={(e) => setEmail(e.target.value)}
      />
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
      <FormError message={error} />
      <Button type="submit" size="lg" loading={busy} disabled={!ready}>
        {t('login.registerSubmit', 'Create account')}
      </Button>
    </form>
  );
}
