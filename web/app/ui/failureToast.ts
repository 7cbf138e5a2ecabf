import { fillPlaceholders, type TranslateFn } from '@/i18n';
import { toast } from './toast';

function reasonOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// An error toast that always carries the reason: filled into "{error}" when the text has it, else appended.
export function failureToast(t: TranslateFn, key: string, fallback: string, error: unknown): void {
  const text = t(key, fallback);
  const reason = reasonOf(error);
  toast.error(text.includes('{error}') ? fillPlaceholders(text, { error: reason }) : `${text}: ${reason}`);
}
