import { useEffect, useState } from 'react';
import { Button, Input, Modal } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Category } from '../../repositories/categoryRepository';

export interface CategoryFormDialogProps {
  open: boolean;
  onClose(): void;
  onSave(name: string): void;
  editing: Category | null;
  isSaving: boolean;
  parentName?: string | null;
}

export function CategoryFormDialog({ open, onClose, onSave, editing, isSaving, parentName }: CategoryFormDialogProps) {
  const t = useTranslate();
  const [name, setName] = useState('');
  useEffect(() => {
    if (open) setName(editing?.name ?? '');
  }, [open, editing]);
  const trimmed = name.trim();
  const save = () => {
    if (trimmed !== '' && !isSaving) onSave(trimmed);
  };
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={editing ? t('categories.form.editTitle', 'Rename category') : t('categories.form.createTitle', 'New category')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button disabled={trimmed === ''} loading={isSaving} onClick={save}>
            {editing ? t('action.save', 'Save') : t('categories.create', 'Create')}
          </Button>
        </>
      }
    >
      {!editing && parentName && (
        <p className="mb-3 text-[13px] text-fg-secondary">
          {t('categories.form.subcategoryIn', 'Subcategory in:')} <span className="font-medium text-fg">{parentName}</span>
        </p>
      )}
      <Input
        label={t('categories.form.name', 'Name *')}
        placeholder={t('categories.form.placeholder', 'Example: Dairy products')}
        value={name}
        autoFocus
        onChange={(event) => setName(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') save();
        }}
      />
    </Modal>
  );
}
