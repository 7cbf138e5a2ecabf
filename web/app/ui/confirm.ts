import { create } from 'zustand';
import { translate } from '@/i18n';

export interface ConfirmSettings {
  title: string;
  message: string;
  confirmLabel: string;
  cancelLabel: string;
  variant: 'danger' | (string & {});
}

interface ConfirmState {
  open: boolean;
  config: ConfirmSettings;
  resolve: ((answer: boolean) => void) | null;
  show: (settings?: Partial<ConfirmSettings>) => Promise<boolean>;
  answer: (answer: boolean) => void;
}

// Taken in the interface language at the moment the dialog opens.
function defaultSettings(): ConfirmSettings {
  return {
    title: translate('confirm.title', 'Подтверждение'),
    message: translate('confirm.message', 'Вы уверены?'),
    confirmLabel: translate('confirm.btn.confirm', 'Подтвердить'),
    cancelLabel: translate('confirm.btn.cancel', 'Отмена'),
    variant: 'danger',
  };
}

export const useConfirmStore = create<ConfirmState>()((set, get) => ({
  open: false,
  config: defaultSettings(),
  resolve: null,
  show: (settings = {}) =>
    new Promise<boolean>((resolve) => {
      // A second question replaces the first, which is answered "no".
      get().resolve?.(false);
      set({ open: true, config: { ...defaultSettings(), ...settings }, resolve });
    }),
  answer: (answer) => {
    const pending = get().resolve;
    set({ open: false, resolve: null });
    pending?.(answer);
  },
}));

export function useConfirm(): ConfirmState['show'] {
  return useConfirmStore((s) => s.show);
}
