import { useEffect, useState } from 'react';
import { Button, Input, ResponsiveDialog } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Warehouse } from '../types';

export interface WarehouseFormDialogProps {
  open: boolean;
  editing: Warehouse | null;
  isSaving: boolean;
  onClose: () => void;
  onSave: (fields: { name: string; address: string | null }) => void;
}

export function WarehouseFormDialog({ open, editing, isSaving, onClose, onSave }: WarehouseFormDialogProps) {
  const t = useTranslate();
  const [name, setName] = useState('');
  const [address, setAddress] = useState('');
  useEffect(() => {
    if (!open) return;
    setName(editing?.name ?? '');
    setAddress(editing?.address ?? '');
  }, [open, editing]);

  const save = () => {
    if (name.trim()) onSave({ name: name.trim(), address: address.trim() || null });
  };
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={editing ? t('warehouseForm.title.edit', 'Edit warehouse') : t('warehouseForm.title.create', 'New warehouse')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={save} disabled={!name.trim()} loading={isSaving}>
            {editing ? t('action.save', 'Save') : t('categories.create', 'Create')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-3">
        <Input
          label={t('warehouseForm.name', 'Name')}
          placeholder={t('warehouseForm.name.placeholder', 'Main warehouse')}
          value={name}
          autoFocus
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              save();
            }
          }}
        />
        <Input label={t('warehouseForm.address', 'Address')} placeholder={t('productForm.optional', 'Optional')} value={address} onChange={(event) => setAddress(event.target.value)} />
      </div>
    </ResponsiveDialog>
  );
}
