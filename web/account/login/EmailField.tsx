import { Input } from '@/app/ui';
import { useTranslate } from '@/i18n';

interface EmailFieldProps {
  id: string;
  value: string;
  onChange: (value: string) => void;
  autoFocus?: boolean;
}

export function EmailField({ id, value, onChange, autoFocus }: EmailFieldProps) {
  const t = useTranslate();
  return (
    <Input
      id={id}
      label={t('login.email', 'Email')}
      type="email"
      autoComplete="email"
      placeholder="name@company.com"
      autoFocus={autoFocus}
      value={value}
      onChange={(e) => onChange(e.target.value)}
    />
  );
}
