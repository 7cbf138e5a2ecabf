import { X } from 'lucide-react';
import { useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useTranslate } from '@/i18n';
import { classNames } from './classNames';
import { DIALOG_WIDTHS, type DialogSize } from './Modal';
import { trapTab, useDialogFocus } from './useDialogFocus';
import { useDialogLayer } from './useDialogLayer';
import { useIsWide } from './useMediaQuery';

export interface ResponsiveDialogProps {
  open: boolean;
  onClose: () => void;
  title?: ReactNode;
  description?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  size?: DialogSize;
  className?: string;
}

// A centred dialog on wide windows, a bottom sheet below 768 px.
export function ResponsiveDialog({ open, onClose, title, description, children, footer, size = 'md', className }: ResponsiveDialogProps) {
  const t = useTranslate();
  const wide = useIsWide();
  const panelRef = useRef<HTMLDivElement>(null);
  const titleId = useId();
  useDialogLayer(open, onClose, { lockScroll: true });
  useDialogFocus(panelRef, open);
  if (!open) return null;
  const hasHeader = Boolean(title || description);
  const closeLabel = t('action.close', 'Закрыть');
  return createPortal(
    <div
      className={classNames('fixed inset-0 z-50 flex bg-overlay', wide ? 'items-center justify-center p-4' : 'items-end')}
      onMouseDown={(event) => event.target === event.currentTarget && onClose()}
    >
      <div
        ref={panelRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby={title ? titleId : undefined}
        tabIndex={-1}
        onKeyDown={trapTab}
        data-sheet={wide ? undefined : 'true'}
        className={classNames(
          'relative flex w-full flex-col overflow-hidden border border-line bg-elevated text-fg shadow-[var(--shadow-lg)] outline-none',
          wide
            ? classNames('max-h-[calc(var(--app-viewport-height)-2rem)] rounded-xl animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]', DIALOG_WIDTHS[size])
            : 'max-h-[calc(var(--app-viewport-height)-env(safe-area-inset-top)-0.75rem)] rounded-t-[20px] border-b-0 animate-[velmar-sheet-in_var(--duration-normal)_var(--easing-default)]',
          className,
        )}
      >
        {!wide && <div aria-hidden className="mx-auto mt-2 h-1 w-10 shrink-0 rounded-full bg-line-strong/60" />}
        {hasHeader ? (
          <div className="flex items-start gap-3 border-b border-line-subtle px-5 py-4">
            <div className="min-w-0 flex-1">
              {title && (
                <h2 id={titleId} className="text-[16px] font-semibold leading-6">
                  {title}
                </h2>
              )}
              {description && <p className="mt-0.5 text-[13px] text-fg-secondary">{description}</p>}
            </div>
            <button
              type="button"
              onClick={onClose}
              aria-label={closeLabel}
              title={closeLabel}
              className="-mr-1 rounded-md p-1.5 text-fg-tertiary hover:bg-[var(--btn-ghost-hover-bg)] hover:text-fg"
            >
              <X className="size-4" />
            </button>
          </div>
        ) : (
          <button
            type="button"
            onClick={onClose}
            aria-label={closeLabel}
            title={closeLabel}
            className="absolute right-3 top-3 z-10 rounded-full bg-subtle p-1.5 text-fg-secondary shadow-[var(--shadow-sm)] hover:text-fg"
          >
            <X className="size-4" />
          </button>
        )}
        <div className="min-h-0 flex-1 overflow-y-auto px-5 py-4">{children}</div>
        {footer && (
          <div className="flex items-center justify-end gap-2 border-t border-line-subtle px-5 pt-3 pb-[max(0.75rem,env(safe-area-inset-bottom))]">
            {footer}
          </div>
        )}
      </div>
    </div>,
    document.body,
  );
}
