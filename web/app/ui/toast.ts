import { create } from 'zustand';

export type ToastType = 'success' | 'error' | 'info' | 'warning';

export interface ToastEntry {
  id: string;
  type: ToastType;
  message: string;
  duration: number;
}

export const DEFAULT_TOAST_DURATION = 3500;

interface ToastState {
  toasts: ToastEntry[];
  add: (type: ToastType, message: string, duration?: number) => string;
  remove: (id: string) => void;
}

const randomId = () => Math.random().toString(36).slice(2, 10);

export const useToastStore = create<ToastState>()((set) => ({
  toasts: [],
  add: (type, message, duration = DEFAULT_TOAST_DURATION) => {
    const id = randomId();
    set((s) => ({ toasts: [...s.toasts, { id, type, message, duration }] }));
    return id;
  },
  remove: (id) => set((s) => ({ toasts: s.toasts.filter((t) => t.id !== id) })),
}));

function show(type: ToastType) {
  return (message: string, duration = DEFAULT_TOAST_DURATION): string => {
    const { add, remove } = useToastStore.getState();
    const id = add(type, message, duration);
    setTimeout(() => remove(id), duration);
    return id;
  };
}

// Callable from any code, not only components.
export const toast = {
  success: show('success'),
  error: show('error'),
  info: show('info'),
  warning: show('warning'),
};
