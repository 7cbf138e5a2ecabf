import { useEffect, useState } from 'react';
import { Button, Input, Modal } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { CustomAttributeGroup } from '../../types';
import { ToggleChip } from './ToggleChip';
import type { AttributeGroupFormData } from '../../hooks/useCustomAttributes';

export interface AttributeGroupFormDialogProps {
  open: boolean;
  onClose(): void;
  onSave(data: AttributeGroupFormData): void;
  editing: CustomAttributeGroup | null;
  isSaving: boolean;
}

const EMPTY: AttributeGroupFormData = { name: '', isRequired: false, isFilterable: false, isSearchable: false };

export function AttributeGroupFormDialog({ open, onClose, onSave, editing, isSaving }: AttributeGroupFormDialogProps) {
  const t = useTranslate();
  const [form, setForm] = useState<AttributeGroupFormData>(EMPTY);
  useEffect(() => {
    if (open) setForm(editing ? { name: editing.name, isRequired: editing.isRequired, isFilterable: editing.isFilterable, isSearchable: editing.isSearchable } : EMPTY);
  }, [open, editing]);
  const blank = form.name.trim() === '';
  const save = () => {
    if (!blank) onSave(form);
  };
  const flag = (field: 'isRequired' | 'isFilterable' | 'isSearchable', key: string, text: string) => (
    <ToggleChip label={t(key, text)} pressed={form[field]} onChange={(pressed) => setForm((f) => ({ ...f, [field]: pressed }))} />
  );
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={editing ? t('attrs.groupForm.editTitle', 'Edit Group') : t('attrs.groupForm.newTitle', 'New Attribute Group')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button disabled={blank} loading={isSaving} onClick={save} data-testid="attr-group-save">
            {editing ? t('action.save', 'Save') : t('common.create', 'Create')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <Input
          label={t('attrs.groupForm.nameLabel', 'Group Name *')}
          placeholder={t('attrs.groupForm.namePlaceholder', 'Product Specifications')}
          value={form.name}
          autoFocus
          onChange={(event) => setForm((f) => ({ ...f, name: event.target.value }))}
          onKeyDown={(event) => {
            if (event.key === 'Enter') save();
          }}
        />
        <div role="group" aria-labelledby="attr-group-flags">
          <p id="attr-group-flags" className="mb-2 text-[13px] font-medium text-fg-secondary">
            {t('attrs.groupForm.flagsLabel', 'Flags')}
          </p>
          <div className="flex flex-wrap gap-2">
            {flag('isRequired', 'attrs.groupForm.requiredToggle', 'Required')}
            {flag('isFilterable', 'attrs.groupForm.filterableToggle', 'Filterable')}
            {flag('isSearchable', 'attrs.groupForm.searchableToggle', 'Searchable')}
          </div>
        </div>
      </div>
    </Modal>
  );
}
