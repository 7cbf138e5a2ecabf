import { CircleAlert, CircleCheck, Info, TriangleAlert, X } from 'lucide-react';
import { useTranslate } from '@/i18n';
import { useToastStore, type ToastType } from './toast';

const LOOKS: Record<ToastType, { icon: typeof Info; colour: string }> = {
  success: { icon: CircleCheck, colour: 'var(--success)' },
  error: { icon: CircleAlert, colour: 'var(--error)' },
  info: { icon: Info, colour: 'var(--primary)' },
  warning: { icon: TriangleAlert, colour: 'var(--warning)' },
};

export function Toaster() {
  const t = useTranslate();
  const toasts = useToastStore((s) => s.toasts);
  const remove = useToastStore((s) => s.remove);
  return (
    // The bottom holds what a user presses next (the till's pay button, the cart bar, dialog and sheet buttons) and
    // a page's corners its actions, so toasts show at the top centre, below the header (h-14) and its search box.
    <div
      aria-live="polite"
      className="pointer-events-none fixed top-[calc(4rem+env(safe-area-inset-top))] left-1/2 z-[100] flex -translate-x-1/2 flex-col items-center gap-2 max-md:left-3 max-md:right-3 max-md:translate-x-0 max-md:items-stretch"
    >
      {toasts.map((entry) => {
        const { icon: Icon, colour } = LOOKS[entry.type];
        return (
          <div
            key={entry.id}
            role={entry.type === 'error' ? 'alert' : 'status'}
            data-toast-type={entry.type}
            className="pointer-events-auto flex w-max min-w-[260px] max-w-[min(380px,calc(100vw-2rem))] items-start gap-3 rounded-lg border bg-elevated px-3.5 py-3 text-[13px] text-fg shadow-[var(--shadow-lg)] animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]"
            style={{ borderColor: colour, borderLeftWidth: 4 }}
          >
            <Icon className="mt-px size-4 shrink-0" style={{ color: colour }} aria-hidden />
            <p className="min-w-0 flex-1 break-words leading-5">{entry.message}</p>
            <button
              type="button"
              onClick={() => remove(entry.id)}
              aria-label={t('action.close', 'Закрыть')}
              className="-mr-1 rounded p-0.5 text-fg-tertiary hover:text-fg"
            >
              <X className="size-3.5" />
            </button>
          </div>
        );
      })}
    </div>
  );
}
