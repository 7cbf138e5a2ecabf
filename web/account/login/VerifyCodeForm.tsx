import { useRef, useState } from 'react';
import { Input } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { AccountForm } from './AccountForm';
import { PasswordField } from './PasswordField';
import { canSubmitCode, onlyDigits } from './loginRules';
import { useResendCooldown } from './useResendCooldown';
import { useSubmit } from './useSubmit';

interface VerifyCodeFormProps {
  email: string;
  reset: boolean;
  onSubmit: (code: string, newPassword: string) => Promise<void>;
  onResend: () => Promise<void>;
}

export function VerifyCodeForm({ email, reset, onSubmit, onResend }: VerifyCodeFormProps) {
  const t = useTranslate();
  const [code, setCode] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [resent, setResent] = useState(false);
  const resending = useRef(false);
  const { secondsLeft, start } = useResendCooldown();
  const { busy, error, run } = useSubmit(t('login.verify.error', 'Invalid or expired code'));
  const ready = canSubmitCode(code, reset, newPassword);

  const resend = async () => {
    if (secondsLeft > 0 || resending.current) return;
    resending.current = true;
    try {
      await onResend();
      setResent(true);
    } catch {
      // a failed resend is not reported; the cooldown starts all the same
    } finally {
      resending.current = false;
      start();
    }
  };
  const resendLabel =
    secondsLeft > 0
      ? fillPlaceholders(t('login.verify.resendCooldown', 'Resend in {s}s'), { s: secondsLeft })
      : resent
        ? t('login.verify.resendSent', 'Code sent ✓')
        : t('login.verify.resend', 'Resend code');

  return (
    <AccountForm
      ready={ready}
      busy={busy}
      error={error}
      submitLabel={reset ? t('login.verify.submitReset', 'Reset password') : t('login.verify.submitVerify', 'Verify email')}
      onSubmit={() => void run(() => onSubmit(code, newPassword))}
      after={
        <button
          type="button"
          className="self-center text-[13px] text-primary hover:underline disabled:cursor-not-allowed disabled:text-fg-tertiary disabled:no-underline"
          disabled={secondsLeft > 0}
          onClick={() => void resend()}
        >
          {resendLabel}
        </button>
      }
    >
      <p className="text-[14px] text-fg-secondary">
        {fillPlaceholders(t('login.verify.body', 'Enter the 6-digit code sent to {email}.'), { email })}
      </p>
      <Input
        id="verify-code"
        label={t('login.verify.codeLabel', 'Code')}
        inputMode="numeric"
        autoComplete="one-time-code"
        autoFocus
        className="text-center font-mono text-[18px] tracking-[0.4em]"
        value={code}
        onChange={(e) => setCode(onlyDigits(e.target.value))}
      />
      {reset && (
        <PasswordField
          id="verify-new-password"
          label={t('login.verify.newPassword', 'New password')}
          placeholder={t('login.password.minPlaceholder', 'Minimum 8 characters')}
          autoComplete="new-password"
          value={newPassword}
          onChange={(e) => setNewPassword(e.target.value)}
        />
      )}
    </AccountForm>
  );
}
