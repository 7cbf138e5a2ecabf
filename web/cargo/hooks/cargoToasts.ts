import { failureToast, toast } from '@/app/ui';
import { translate } from '@/i18n';

// Every failed cargo action: "Ошибка: {error}" with the error's own text.
export function cargoFailure(error: unknown): void {
  failureToast(translate, 'common.errorWithMessage', 'Ошибка: {error}', error);
}

export function cargoSuccess(key: string, fallback: string): void {
  toast.success(translate(key, fallback));
}
