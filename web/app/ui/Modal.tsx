import { DIALOG_WIDTHS, DialogFrame, type DialogProps } from './DialogFrame';

export type { DialogSize } from './DialogFrame';

export interface ModalProps extends DialogProps {
  dismissable?: boolean;
}

// A centred dialog; a click on the overlay does nothing, and a non-dismissable one ignores Escape.
export function Modal({ open, onClose, title, description, children, footer, size = 'md', dismissable = true }: ModalProps) {
  return (
    <DialogFrame
      open={open}
      onEscape={() => dismissable && onClose()}
      onClose={dismissable ? onClose : undefined}
      title={title}
      description={description}
      footer={footer}
      overlayClassName="items-center justify-center p-4 animate-[velmar-fade-in_var(--duration-fast)_ease-out]"
      panelClassName={`max-h-[calc(var(--app-viewport-height)-2rem)] rounded-xl animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)] ${DIALOG_WIDTHS[size]}`}
    >
      {children}
    </DialogFrame>
  );
}
