import { useState, type InputHTMLAttributes } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { Input } from '@/app/ui';
import { useTranslate } from '@/i18n';

interface PasswordFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'type'> {
  label: string;
}

export function PasswordField({ label, ...rest }: PasswordFieldProps) {
  const t = useTranslate();
  const [shown, setShown] = useState(false);
  return (
    <div className="relative">
      <Input label={label} type={shown ? 'text' : 'password'} className="pr-10" {...rest} />
      <button
        type="button"
        onClick={() => setShown((value) => !value)}
        aria-label={shown ? t('login.password.hide', 'Hide password') : t('login.password.show', 'Show password')}
        aria-pressed={shown}
        className="absolute bottom-0 right-0 flex h-9 w-10 items-center justify-center text-fg-tertiary hover:text-fg"
      >
        {shown ? <EyeOff size={16} /> : <Eye size={16} />}
      </button>
    </div>
  );
}
