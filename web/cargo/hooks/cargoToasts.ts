import { toast } from '@/app/ui';
import { fillPlaceholders, translate } from '@/i18n';

// Every failed cargo action: "Ошибка: {error}" with the error's own text.
export function cargoFailure(error: unknown): void {
  const reason = error instanceof Error ? error.message : String(error);
  toast.error(fillPlaceholders(translate('common.errorWithMessage', 'Ошибка: {error}'), { error: reason }));
}

export function cargoSuccess(key: string, fallback: string): void {
  toast.success(translate(key, fallback));
}
