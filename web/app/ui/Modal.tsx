import { X } from 'lucide-react';
import { useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useTranslate } from '@/i18n';
import { classNames } from './classNames';
import { trapTab, useDialogFocus } from './useDialogFocus';
import { useDialogLayer } from './useDialogLayer';

export type DialogSize = 'sm' | 'md' | 'lg';

export const DIALOG_WIDTHS: Record<DialogSize, string> = {
  sm: 'max-w-[384px]',
  md: 'max-w-[512px]',
  lg: 'max-w-[672px]',
};

export interface ModalProps {
  open: boolean;
  onClose: () => void;
  title?: ReactNode;
  description?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  size?: DialogSize;
  dismissable?: boolean;
}

export function Modal({ open, onClose, title, description, children, footer, size = 'md', dismissable = true }: ModalProps) {
  const t = useTranslate();
  const panelRef = useRef<HTMLDivElement>(null);
  const titleId = useId();
  useDialogLayer(open, () => dismissable && onClose(), { lockScroll: true });
  useDialogFocus(panelRef, open);
  if (!open) return null;
  return createPortal(
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-overlay p-4 animate-[velmar-fade-in_var(--duration-fast)_ease-out]">
      <div
        ref={panelRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby={title ? titleId : undefined}
        tabIndex={-1}
        onKeyDown={trapTab}
        className={classNames(
          'flex max-h-[calc(var(--app-viewport-height)-2rem)] w-full flex-col overflow-hidden rounded-xl border border-line bg-elevated text-fg shadow-[var(--shadow-lg)] outline-none',
          'animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]',
          DIALOG_WIDTHS[size],
        )}
      >
        {(title || description || dismissable) && (
          <div className="flex items-start gap-3 border-b border-line-subtle px-5 py-4">
            <div className="min-w-0 flex-1">
              {title && (
                <h2 id={titleId} className="text-[16px] font-semibold leading-6">
                  {title}
                </h2>
              )}
              {description && <p className="mt-0.5 text-[13px] text-fg-secondary">{description}</p>}
            </div>
            {dismissable && (
              <button
                type="button"
                onClick={onClose}
                aria-label={t('action.close', 'Закрыть')}
                className="-mr-1 rounded-md p-1.5 text-fg-tertiary hover:bg-[var(--btn-ghost-hover-bg)] hover:text-fg"
              >
                <X className="size-4" />
              </button>
            )}
          </div>
        )}
        <div className="min-h-0 flex-1 overflow-y-auto px-5 py-4">{children}</div>
        {footer && <div className="flex items-center justify-end gap-2 border-t border-line-subtle px-5 py-3">{footer}</div>}
      </div>
    </div>,
    document.body,
  );
}
