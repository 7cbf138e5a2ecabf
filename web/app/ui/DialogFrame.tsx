import { X } from 'lucide-react';
import { useId, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useTranslate } from '@/i18n';
import { classNames } from './classNames';
import { useModalPanel } from './useModalPanel';

export type DialogSize = 'sm' | 'md' | 'lg';

// What a caller gives either dialog.
export interface DialogProps {
  open: boolean;
  onClose: () => void;
  title?: ReactNode;
  description?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  size?: DialogSize;
}

export const DIALOG_WIDTHS: Record<DialogSize, string> = {
  sm: 'max-w-[384px]',
  md: 'max-w-[512px]',
  lg: 'max-w-[672px]',
};

export interface DialogFrameProps {
  open: boolean;
  // What Escape does; the press is taken either way.
  onEscape: () => void;
  // Shows a close button when given: in the header, or floating at the top right without one.
  onClose?: () => void;
  onOverlayPress?: () => void;
  title?: ReactNode;
  description?: ReactNode;
  children?: ReactNode;
  footer?: ReactNode;
  overlayClassName: string;
  panelClassName: string;
  footerClassName?: string;
  // Drawn at the top of the panel, above the header (the bottom sheet's drag handle).
  top?: ReactNode;
  sheet?: boolean;
}

// The portal, overlay, panel, header, scrolling body and footer that Modal and ResponsiveDialog share.
export function DialogFrame({
  open,
  onEscape,
  onClose,
  onOverlayPress,
  title,
  description,
  children,
  footer,
  overlayClassName,
  panelClassName,
  footerClassName,
  top,
  sheet,
}: DialogFrameProps) {
  const t = useTranslate();
  const titleId = useId();
  const panel = useModalPanel(open, onEscape);
  if (!open) return null;
  const hasHeader = Boolean(title || description);
  const closeLabel = t('action.close', 'Закрыть');
  const closeButton = (className: string) =>
    onClose && (
      <button type="button" onClick={onClose} aria-label={closeLabel} title={closeLabel} className={className}>
        <X className="size-4" />
      </button>
    );
  return createPortal(
    <div
      className={classNames('fixed inset-0 z-50 flex bg-overlay', overlayClassName)}
      onMouseDown={onOverlayPress && ((event) => event.target === event.currentTarget && onOverlayPress())}
    >
      <div
        {...panel}
        role="dialog"
        aria-labelledby={title ? titleId : undefined}
        data-sheet={sheet || undefined}
        className={classNames(
          'relative flex w-full flex-col overflow-hidden border border-line bg-elevated text-fg shadow-[var(--shadow-lg)] outline-none',
          panelClassName,
        )}
      >
        {top}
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
            {closeButton('-mr-1 rounded-md p-1.5 text-fg-tertiary hover:bg-[var(--btn-ghost-hover-bg)] hover:text-fg')}
          </div>
        ) : (
          closeButton('absolute right-3 top-3 z-10 rounded-full bg-subtle p-1.5 text-fg-secondary shadow-[var(--shadow-sm)] hover:text-fg')
        )}
        <div className="min-h-0 flex-1 overflow-y-auto px-5 py-4">{children}</div>
        {footer && (
          <div className={classNames('flex items-center justify-end gap-2 border-t border-line-subtle px-5', footerClassName ?? 'py-3')}>
            {footer}
          </div>
        )}
      </div>
    </div>,
    document.body,
  );
}
