// A reservation, new or edited: table, guest, times, tariff, status and note.
import { useEffect, useState } from 'react';
import { Button, DateField, Input, ResponsiveDialog, Select, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { fromLocalClock, toLocalClock } from '../rules/localClock';
import type { BilliardReservation, BilliardReservationStatus, BilliardTable, BilliardTariff, NewBilliardReservation } from '../types';
import { DialogError } from './DialogError';

const MINUTE = 60_000;
type ReservationForm = Omit<NewBilliardReservation, 'businessId'>;

export interface ReservationDialogProps {
  open: boolean;
  tables: readonly BilliardTable[];
  tariffs: readonly BilliardTariff[];
  existing: BilliardReservation | null;
  defaultTableId: string | null;
  loading: boolean;
  error: string | null;
  onSave: (form: ReservationForm, existingId: string | null) => void;
  onClose: () => void;
}

export function ReservationDialog({ open, tables, tariffs, existing, defaultTableId, loading, error, onSave, onClose }: ReservationDialogProps) {
  const t = useTranslate();
  const [tableId, setTableId] = useState('');
  const [clientName, setClientName] = useState('');
  const [clientPhone, setClientPhone] = useState('');
  const [from, setFrom] = useState('');
  const [until, setUntil] = useState('');
  const [tariffId, setTariffId] = useState('');
  const [status, setStatus] = useState<BilliardReservationStatus>('pending');
  const [note, setNote] = useState('');

  useEffect(() => {
    if (!open) return;
    if (existing) {
      setTableId(existing.tableId);
      setClientName(existing.clientName);
      setClientPhone(existing.clientPhone ?? '');
      setFrom(toLocalClock(existing.reservedFrom));
      setUntil(toLocalClock(existing.reservedUntil));
      setTariffId(existing.tariffId ?? '');
      setStatus((existing.status as BilliardReservationStatus) || 'pending');
      setNote(existing.note ?? '');
    } else {
      const now = Date.now();
      setTableId(defaultTableId ?? tables[0]?.id ?? '');
      setClientName('');
      setClientPhone('');
      setFrom(toLocalClock(new Date(now + 30 * MINUTE)));
      setUntil(toLocalClock(new Date(now + 120 * MINUTE)));
      setTariffId('');
      setStatus('pending');
      setNote('');
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, existing?.id]);

  const fromInstant = fromLocalClock(from);
  const untilInstant = fromLocalClock(until);
  const timesProblem =
    fromInstant && untilInstant && untilInstant <= fromInstant ? t('billiard.error.reservationTimes', 'The end of the reservation must be after its start.') : undefined;
  const canSave = Boolean(clientName.trim() && fromInstant && untilInstant && tableId) && !timesProblem && !loading;

  const save = () => {
    if (!canSave || !fromInstant || !untilInstant) return;
    onSave(
      {
        tableId,
        clientName: clientName.trim(),
        clientPhone: clientPhone.trim() || null,
        reservedFrom: fromInstant,
        reservedUntil: untilInstant,
        tariffId: tariffId || null,
        status,
        note: note.trim() || null,
      },
      existing?.id ?? null,
    );
  };

  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={existing ? t('billiard.res.editTitle', 'Edit reservation') : t('billiard.res.newTitle', 'New reservation')}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={save} disabled={!canSave} loading={loading} data-testid="billiard-reservation-save">
            {t('action.save', 'Save')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-3">
        <Select
          label={t('billiard.res.tableLabel', 'Table')}
          value={tableId}
          onChange={(event) => setTableId(event.target.value)}
          options={tables.map((table) => ({ value: table.id, label: table.name }))}
        />
        <Input
          label={t('billiard.res.clientNameLabel', 'Guest name')}
          placeholder={t('billiard.res.clientNamePlaceholder', 'For example, Alex')}
          value={clientName}
          onChange={(event) => setClientName(event.target.value)}
          data-testid="billiard-reservation-client"
        />
        <Input
          label={t('billiard.res.phoneLabel', 'Phone')}
          placeholder="+7 777 ..."
          type="tel"
          value={clientPhone}
          onChange={(event) => setClientPhone(event.target.value)}
        />
        <div className="grid grid-cols-1 gap-3 sm:grid-cols-2">
          <DateField withTime label={t('common.from', 'From')} value={from} onValue={(value) => setFrom(value)} />
          <DateField
            withTime
            label={t('common.to', 'To')}
            value={until}
            error={timesProblem}
            onValue={(value) => setUntil(value)}
          />
        </div>
        <Select
          label={t('billiard.res.tariffLabel', 'Tariff')}
          value={tariffId}
          onChange={(event) => setTariffId(event.target.value)}
          options={[{ value: '', label: t('billiard.res.noTariff', 'No tariff') }, ...tariffs.map((tariff) => ({ value: tariff.id, label: tariff.name }))]}
        />
        <Select
          label={t('billiard.res.statusLabel', 'Status')}
          value={status}
          onChange={(event) => setStatus(event.target.value as BilliardReservationStatus)}
          options={(['pending', 'confirmed', 'arrived'] as const).map((value) => ({ value, label: t(`billiard.res.status.${value}`, value) }))}
        />
        <Textarea label={t('billiard.res.noteLabel', 'Note')} value={note} rows={2} onChange={(event) => setNote(event.target.value)} />
        <DialogError message={error} />
      </div>
    </ResponsiveDialog>
  );
}
