// Pure rules of the sign-in forms.
import type { LoginProgress } from './applyLogin';

export const RESEND_COOLDOWN_SECONDS = 30;
export const CODE_LENGTH = 6;
export const MIN_PASSWORD_LENGTH = 8;

export const canSignIn = (email: string, password: string) => email.trim() !== '' && password !== '';

export const canRegister = (name: string, email: string, password: string, businessName: string) =>
  name.trim().length >= 2 && email.trim().includes('@') && password.length >= MIN_PASSWORD_LENGTH && businessName.trim().length >= 2;

export const canRequestReset = (email: string) => email.trim().includes('@');

export const onlyDigits = (typed: string) => typed.replace(/\D/g, '').slice(0, CODE_LENGTH);

export const canSubmitCode = (code: string, reset: boolean, newPassword: string) =>
  /^\d{6}$/.test(code) && (!reset || newPassword.length >= MIN_PASSWORD_LENGTH);

// Width of the progress bar in percent: never below 4, full when done.
export function progressPercent({ phase, current, total }: LoginProgress): number {
  if (phase === 'done') return 100;
  const percent = total > 0 ? Math.round((current / total) * 100) : 0;
  return Math.min(100, Math.max(4, percent));
}
