import { useId } from 'react';
import { createPortal } from 'react-dom';
import { Button } from './Button';
import { useConfirmStore } from './confirm';
import { useModalPanel } from './useModalPanel';

export function ConfirmDialogHost() {
  const open = useConfirmStore((s) => s.open);
  const config = useConfirmStore((s) => s.config);
  const answer = useConfirmStore((s) => s.answer);
  const panel = useModalPanel(open, () => answer(false));
  const titleId = useId();
  const messageId = useId();
  if (!open) return null;
  return createPortal(
    <div
      className="fixed inset-0 z-[90] flex items-center justify-center bg-overlay p-4 animate-[velmar-fade-in_var(--duration-fast)_ease-out]"
      onMouseDown={(event) => event.target === event.currentTarget && answer(false)}
    >
      <div
        {...panel}
        role="alertdialog"
        aria-labelledby={config.title ? titleId : undefined}
        aria-describedby={messageId}
        className="w-full max-w-[400px] rounded-xl border border-line bg-elevated p-5 text-fg shadow-[var(--shadow-lg)] outline-none animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]"
      >
        {config.title && (
          <h2 id={titleId} className="text-[16px] font-semibold">
            {config.title}
          </h2>
        )}
        <p id={messageId} className="mt-2 whitespace-pre-line text-[14px] text-fg-secondary">
          {config.message}
        </p>
        <div className="mt-5 flex justify-end gap-2">
          <Button variant="ghost" onClick={() => answer(false)}>
            {config.cancelLabel}
          </Button>
          <Button variant={config.variant === 'danger' ? 'danger' : 'primary'} onClick={() => answer(true)} data-autofocus>
            {config.confirmLabel}
          </Button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
