// Adding a table: its name and type.
import { useState } from 'react';
import { Button, Input, ResponsiveDialog } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { DialogError } from './DialogError';
import { TableTypeSelect } from './TableTypeSelect';

export interface CreateTableDialogProps {
  open: boolean;
  loading: boolean;
  error: string | null;
  onCreate: (input: { name: string; type: string }) => void;
  onClose: () => void;
}

export function CreateTableDialog({ open, loading, error, onCreate, onClose }: CreateTableDialogProps) {
  const t = useTranslate();
  const [name, setName] = useState('');
  const [type, setType] = useState('standard');
  const create = () => {
    if (!name.trim() || loading) return;
    onCreate({ name: name.trim(), type });
    setName('');
    setType('standard');
  };
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={t('billiard.createTable.title', 'New Table')}
      size="sm"
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={create} disabled={!name.trim() || loading} loading={loading} data-testid="billiard-create-table">
            {t('action.add', 'Add')}
          </Button>
        </>
      }
    >
      <form
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          create();
        }}
      >
        <Input
          label={t('billiard.createTable.nameLabel', 'Table name')}
          placeholder={t('billiard.createTable.namePlaceholder', 'Table 1')}
          value={name}
          autoFocus
          onChange={(event) => setName(event.target.value)}
        />
        <TableTypeSelect value={type} onChange={setType} />
        <p className="text-[13px] text-fg-secondary">{t('billiard.createTable.hint', 'Configure the rate in tariffs (Settings tab).')}</p>
        <DialogError message={error} />
      </form>
    </ResponsiveDialog>
  );
}
