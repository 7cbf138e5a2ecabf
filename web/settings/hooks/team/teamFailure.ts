import { getApiErrorMessage } from '@/account/api/errors';
import { toast } from '@/app/ui';

// The server's message (a list joined with ", "), else the error as text.
export function serverErrorText(error: unknown): string {
  return getApiErrorMessage(error, String(error));
}

export function teamFailureToast(error: unknown): void {
  toast.error(serverErrorText(error));
}
