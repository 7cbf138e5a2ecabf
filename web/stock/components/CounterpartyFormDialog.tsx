import { useEffect, useState } from 'react';
import { Button, Input, ResponsiveDialog, Select, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Counterparty, CounterpartyKind, NewCounterparty } from '../types';

export interface CounterpartyFormDialogProps {
  open: boolean;
  onClose: () => void;
  onSave: (data: NewCounterparty) => void;
  onUpdate?: (change: { id: string; data: NewCounterparty }) => void;
  editing?: Counterparty | null;
  defaultKind: CounterpartyKind;
  businessId: string;
  isSaving: boolean;
}

const orNull = (text: string) => text.trim() || null;

export function CounterpartyFormDialog({ open, onClose, onSave, onUpdate, editing, defaultKind, businessId, isSaving }: CounterpartyFormDialogProps) {
  const t = useTranslate();
  const [kind, setKind] = useState<CounterpartyKind>(defaultKind);
  const [name, setName] = useState('');
  const [phone, setPhone] = useState('');
  const [email, setEmail] = useState('');
  const [note, setNote] = useState('');

  useEffect(() => {
    if (!open) return;
    setKind(editing?.kind ?? defaultKind);
    setName(editing?.name ?? '');
    setPhone(editing?.phone ?? '');
    setEmail(editing?.email ?? '');
    setNote(editing?.note ?? '');
  }, [open, editing, defaultKind]);

  const submit = () => {
    if (!name.trim()) return;
    const data: NewCounterparty = { businessId, kind, name: name.trim(), phone: orNull(phone), email: orNull(email), note: orNull(note) };
    if (editing && onUpdate) onUpdate({ id: editing.id, data });
    else onSave(data);
  };

  const title = editing ? t('cp.editTitle', 'Edit counterparty') : kind === 'supplier' ? t('cp.newSupplier', 'New supplier') : t('cp.newClient', 'New client');
  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={title}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={submit} disabled={!name.trim()} loading={isSaving}>
            {editing ? t('action.save', 'Save') : t('action.add', 'Add')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-3">
        {!editing && (
          <Select
            label={t('cp.type', 'Type')}
            value={kind}
            onChange={(event) => setKind(event.target.value as CounterpartyKind)}
            options={[
              { value: 'supplier', label: t('cp.supplier', 'Supplier') },
              { value: 'client', label: t('cp.client', 'Client') },
            ]}
          />
        )}
        <Input
          label={`${t('cp.name', 'Name')} *`}
          placeholder={t('cp.namePlaceholder', 'Company or person')}
          value={name}
          autoFocus
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              submit();
            }
          }}
        />
        <Input label={t('cp.phone', 'Phone')} placeholder="+7 700 000 00 00" value={phone} onChange={(event) => setPhone(event.target.value)} />
        <Input label={t('cp.email', 'E-mail')} type="email" placeholder="name@example.com" value={email} onChange={(event) => setEmail(event.target.value)} />
        <Textarea label={t('cp.note', 'Note')} placeholder={t('productForm.optional', 'Optional')} rows={2} value={note} onChange={(event) => setNote(event.target.value)} />
      </div>
    </ResponsiveDialog>
  );
}
