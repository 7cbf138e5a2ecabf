import type { ReactNode } from 'react';
import { Button, ResponsiveDialog, type DialogSize } from '@/app/ui';
import { useTranslate } from '@/i18n';

export interface CargoFormDialogProps {
  open: boolean;
  title: string;
  size: DialogSize;
  saveLabel: string;
  canSave: boolean;
  saving: boolean;
  onSave: () => void;
  onClose: () => void;
  className: string;
  children: ReactNode;
}

// A cargo form: its fields, Enter saves, and the cancel and save buttons below.
export function CargoFormDialog({ open, title, size, saveLabel, canSave, saving, onSave, onClose, className, children }: CargoFormDialogProps) {
  const t = useTranslate();
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      size={size}
      title={title}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={onSave} disabled={!canSave} loading={saving}>
            {saveLabel}
          </Button>
        </div>
      }
    >
      <form
        className={className}
        onSubmit={(event) => {
          event.preventDefault();
          onSave();
        }}
      >
        {children}
        <button type="submit" hidden aria-hidden />
      </form>
    </ResponsiveDialog>
  );
}
