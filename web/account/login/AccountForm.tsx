import type { FormEvent, ReactNode } from 'react';
import { Button } from '@/app/ui';
import { FormError } from './FormError';

interface AccountFormProps {
  ready: boolean;
  busy: boolean;
  error: string | null;
  submitLabel: string;
  // Called on a send while `ready`.
  onSubmit: () => void;
  children: ReactNode;
  // Below the send button.
  after?: ReactNode;
}

// The layout of the sign-in page's forms: the fields, the error line, the send button.
export function AccountForm({ ready, busy, error, submitLabel, onSubmit, children, after }: AccountFormProps) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (ready) onSubmit();
  };
  return (
    <form className="flex flex-col gap-4" onSubmit={submit} noValidate>
      {children}
      <FormError message={error} />
      <Button type="submit" size="lg" loading={busy} disabled={!ready}>
        {submitLabel}
      </Button>
      {after}
    </form>
  );
}
