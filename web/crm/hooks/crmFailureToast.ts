import { toast } from '@/app/ui';
import { fillPlaceholders, type TranslateFn } from '@/i18n';

// "Error: {error}" with the failure's own text.
export function crmFailureToast(t: TranslateFn, error: unknown): void {
  const reason = error instanceof Error ? error.message : String(error);
  toast.error(fillPlaceholders(t('common.errorWithMessage', 'Error: {error}'), { error: reason }));
}
