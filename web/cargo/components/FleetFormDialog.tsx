import { useEffect, useState, type ReactNode } from 'react';
import { Select, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { CargoFormDialog } from './CargoFormDialog';

// A fleet form's fields: the record's own when it opens for one, else the empty ones.
export function useFleetFormFields<R, F>(open: boolean, record: R | null, empty: F, fromRecord: (record: R) => F) {
  const [fields, setFields] = useState(empty);
  const set = (changes: Partial<F>) => setFields((current) => ({ ...current, ...changes }));
  useEffect(() => {
    if (open) setFields(record ? fromRecord(record) : empty);
  }, [open, record, empty, fromRecord]);
  return { fields, set };
}

export interface FleetFormDialogProps<S extends string> {
  open: boolean;
  editing: boolean;
  editTitle: string;
  newTitle: string;
  canSave: boolean;
  saving: boolean;
  onSave: () => void;
  onClose: () => void;
  statuses: readonly S[];
  statusText: (status: S) => string;
  status: S;
  onStatus: (status: S) => void;
  notes: string;
  notesPlaceholder?: string;
  onNotes: (notes: string) => void;
  children: ReactNode;
}

// A vehicle's or driver's form: its own fields, then the status and the note every fleet record has.
export function FleetFormDialog<S extends string>(props: FleetFormDialogProps<S>) {
  const { open, editing, canSave, saving, onSave, onClose, statuses, statusText, status, onStatus, notes, notesPlaceholder, onNotes, children } = props;
  const t = useTranslate();
  return (
    <CargoFormDialog
      open={open}
      onClose={onClose}
      size="sm"
      title={editing ? props.editTitle : props.newTitle}
      saveLabel={editing ? t('action.save', 'Save') : t('action.add', 'Add')}
      canSave={canSave}
      saving={saving}
      onSave={onSave}
      className="flex flex-col gap-3"
    >
      {children}
      <Select
        label={t('products.table.status', 'Status')}
        value={status}
        onChange={(e) => onStatus(e.target.value as S)}
        options={statuses.map((value) => ({ value, label: statusText(value) }))}
      />
      <Textarea label={t('cp.note', 'Note')} rows={2} placeholder={notesPlaceholder} value={notes} onChange={(e) => onNotes(e.target.value)} />
    </CargoFormDialog>
  );
}
