import { Plus, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Button, Input, Modal, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import {
  attributeFormData,
  attributeFormFrom,
  cleanSystemName,
  systemNameFromTitle,
  withOption,
  type AttributeFormData,
  type AttributeFormState,
} from '../../rules/attributeForm';
import { ATTRIBUTE_TYPE_LABELS, CUSTOM_ATTRIBUTE_TYPES, typeTakesOptions, type CustomAttribute, type CustomAttributeType } from '../../types';
import { ToggleChip } from './ToggleChip';

export interface AttributeFormDialogProps {
  open: boolean;
  onClose(): void;
  onSave(data: AttributeFormData): void;
  editing: CustomAttribute | null;
  groupId: number | null;
  isSaving: boolean;
}

export function AttributeFormDialog({ open, onClose, onSave, editing, groupId, isSaving }: AttributeFormDialogProps) {
  const t = useTranslate();
  const [form, setForm] = useState<AttributeFormState>(() => attributeFormFrom(editing));
  const [optionText, setOptionText] = useState('');
  useEffect(() => {
    if (!open) return;
    setForm(attributeFormFrom(editing));
    setOptionText('');
  }, [open, editing]);

  const data = attributeFormData(form);
  const canSave = data !== null && groupId !== null;
  const save = () => {
    if (data && groupId !== null) onSave(data);
  };
  const addOption = () => {
    setForm((f) => ({ ...f, options: withOption(f.options, optionText) }));
    setOptionText('');
  };
  const set = <K extends keyof AttributeFormState>(field: K, value: AttributeFormState[K]) => setForm((f) => ({ ...f, [field]: value }));

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="md"
      title={editing ? t('attrs.form.editTitle', 'Edit Attribute') : t('attrs.form.newTitle', 'New Attribute')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button disabled={!canSave} loading={isSaving} onClick={save} data-testid="attr-save">
            {editing ? t('action.save', 'Save') : t('action.add', 'Add')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <Input
          label={t('attrs.form.titleLabel', 'Name (Title) *')}
          placeholder={t('attrs.form.titlePlaceholder', 'e.g. Color')}
          value={form.title}
          autoFocus
          onChange={(event) => {
            const title = event.target.value;
            setForm((f) => ({ ...f, title, name: editing ? f.name : systemNameFromTitle(title) }));
          }}
        />
        <Input
          label={t('attrs.form.nameLabel', 'System Name (key) *')}
          placeholder="color"
          hint={t('attrs.form.nameHint', 'Latin letters, numbers, _. Used as a key when saving.')}
          className="font-mono"
          value={form.name}
          onChange={(event) => set('name', cleanSystemName(event.target.value))}
        />
        <Select
          label={t('attrs.form.typeLabel', 'Field Type')}
          value={form.type}
          options={CUSTOM_ATTRIBUTE_TYPES.map((type) => ({ value: type, label: t(`attrs.type.${type}`, ATTRIBUTE_TYPE_LABELS[type]) }))}
          onChange={(event) => setForm((f) => ({ ...f, type: event.target.value as CustomAttributeType, options: [] }))}
        />
        <Input
          label={t('attrs.form.placeholderLabel', 'Hint (placeholder)')}
          placeholder={t('common.optional', 'Optional')}
          value={form.placeholder}
          onChange={(event) => set('placeholder', event.target.value)}
        />
        {typeTakesOptions(form.type) && (
          <div role="group" aria-labelledby="attr-options-label">
            <p id="attr-options-label" className="mb-2 text-[13px] font-medium text-fg-secondary">
              {t('attrs.form.optionsLabel', 'Options')}
            </p>
            {form.options.length > 0 && (
              <ul className="mb-2 flex flex-wrap gap-1.5" data-testid="attr-options">
                {form.options.map((option) => (
                  <li key={option} className="inline-flex items-center gap-1 rounded-full bg-subtle py-0.5 pl-2.5 pr-1 text-[13px] text-fg">
                    {option}
                    <button
                      type="button"
                      className="rounded-full p-0.5 text-fg-tertiary hover:bg-inset hover:text-fg"
                      aria-label={`${t('action.delete', 'Delete')} ${option}`}
                      onClick={() => set('options', form.options.filter((o) => o !== option))}
                    >
                      <X className="size-3.5" />
                    </button>
                  </li>
                ))}
              </ul>
            )}
            <div className="flex gap-2">
              <Input
                aria-label={t('attrs.form.addOptionPlaceholder', 'Add option...')}
                placeholder={t('attrs.form.addOptionPlaceholder', 'Add option...')}
                containerClassName="flex-1"
                value={optionText}
                onChange={(event) => setOptionText(event.target.value)}
                onKeyDown={(event) => {
                  if (event.key !== 'Enter') return;
                  event.preventDefault();
                  addOption();
                }}
              />
              <Button variant="outline" aria-label={`${t('action.add', 'Add')}: ${t('attrs.form.optionsLabel', 'Options')}`} onClick={addOption} leftIcon={<Plus className="size-4" />} />
            </div>
          </div>
        )}
        <div className="flex flex-wrap gap-2">
          <ToggleChip label={t('attrs.form.requiredLabel', 'Required')} pressed={form.required} onChange={(pressed) => set('required', pressed)} />
          <ToggleChip label={t('attrs.form.searchableLabel', 'Searchable')} pressed={form.searchable} onChange={(pressed) => set('searchable', pressed)} />
        </div>
      </div>
    </Modal>
  );
}
