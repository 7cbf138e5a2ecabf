import { classNames } from './classNames';
import { DIALOG_WIDTHS, DialogFrame, type DialogProps } from './DialogFrame';
import { useIsWide } from './useMediaQuery';

export interface ResponsiveDialogProps extends DialogProps {
  className?: string;
}

// A centred dialog on wide windows, a bottom sheet below 768 px; Escape and the overlay close it.
export function ResponsiveDialog({ open, onClose, title, description, children, footer, size = 'md', className }: ResponsiveDialogProps) {
  const wide = useIsWide();
  return (
    <DialogFrame
      open={open}
      onEscape={onClose}
      onClose={onClose}
      onOverlayPress={onClose}
      title={title}
      description={description}
      footer={footer}
      sheet={!wide}
      top={!wide && <div aria-hidden className="mx-auto mt-2 h-1 w-10 shrink-0 rounded-full bg-line-strong/60" />}
      overlayClassName={wide ? 'items-center justify-center p-4' : 'items-end'}
      panelClassName={classNames(
        wide
          ? classNames('max-h-[calc(var(--app-viewport-height)-2rem)] rounded-xl animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]', DIALOG_WIDTHS[size])
          : 'max-h-[calc(var(--app-viewport-height)-env(safe-area-inset-top)-0.75rem)] rounded-t-[20px] border-b-0 animate-[velmar-sheet-in_var(--duration-normal)_var(--easing-default)]',
        className,
      )}
      footerClassName="pt-3 pb-[max(0.75rem,env(safe-area-inset-bottom))]"
    >
      {children}
    </DialogFrame>
  );
}
