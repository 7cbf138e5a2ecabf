// One tariff: its duration, name and price, edited in place.
import { Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button, Input, NumberField, Select } from '@/app/ui';
import { formatMoney, formatQuantity, parseTypedNumber, useTranslate } from '@/i18n';
import { billiardDurationOptions, formatDurationMinutes } from '../rules/durations';
import type { BilliardTariff, BilliardTariffInput } from '../types';

const CUSTOM = 'custom';

export interface BilliardTariffRowProps {
  tariff: BilliardTariff;
  onSave: (tariff: BilliardTariffInput) => void;
  onDelete: (id: string) => void;
}

export function BilliardTariffRow({ tariff, onSave, onDelete }: BilliardTariffRowProps) {
  const t = useTranslate();
  const [editing, setEditing] = useState(false);
  const [name, setName] = useState(tariff.name);
  const [minutes, setMinutes] = useState(String(tariff.durationMinutes));
  const [price, setPrice] = useState(formatQuantity(tariff.price));
  const options = billiardDurationOptions(t);
  const durationText = formatDurationMinutes(tariff.durationMinutes, t);

  const reset = () => {
    setName(tariff.name);
    setMinutes(String(tariff.durationMinutes));
    setPrice(formatQuantity(tariff.price));
  };

  const save = () => {
    const typedMinutes = Math.trunc(parseTypedNumber(minutes) ?? 0);
    const typedPrice = parseTypedNumber(price) ?? 0;
    onSave({
      id: tariff.id,
      businessId: tariff.businessId,
      name: name.trim() || tariff.name,
      durationMinutes: typedMinutes > 0 ? typedMinutes : tariff.durationMinutes,
      price: typedPrice > 0 && Number.isFinite(typedPrice) ? typedPrice : tariff.price,
      sortOrder: tariff.sortOrder,
    });
    setEditing(false);
  };

  if (!editing) {
    return (
      <li className="flex min-h-[52px] items-center justify-between gap-3 border-t border-line px-3 py-2 first:border-t-0" data-testid="billiard-tariff">
        <div className="min-w-0 truncate text-[14px] text-fg" data-clamped>
          {durationText}
          {tariff.name !== durationText && <span className="text-fg-secondary"> · {tariff.name}</span>}
        </div>
        <div className="flex shrink-0 items-center gap-1">
          <span className="mr-2 text-[14px] font-medium text-fg">{formatMoney(tariff.price)}</span>
          <Button
            variant="ghost"
            size="md"
            title={t('billiard.tariff.edit', 'Edit tariff')}
            aria-label={t('billiard.tariff.edit', 'Edit tariff')}
            onClick={() => {
              reset();
              setEditing(true);
            }}
          >
            <Pencil className="h-4 w-4" />
          </Button>
          <Button variant="ghost" size="md" aria-label={t('action.delete', 'Delete')} onClick={() => onDelete(tariff.id)}>
            <Trash2 className="h-4 w-4" />
          </Button>
        </div>
      </li>
    );
  }

  const typedMinutes = Math.trunc(parseTypedNumber(minutes) ?? 0);
  const chosenOption = options.some((option) => option.value === typedMinutes) ? String(typedMinutes) : CUSTOM;
  return (
    <li className="flex flex-col gap-3 border-t border-line p-3 first:border-t-0" data-testid="billiard-tariff-editor">
      <Input label={t('billiard.tariff.nameLabel', 'Tariff name')} value={name} onChange={(event) => setName(event.target.value)} />
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
        <Select
          label={t('billiard.tariff.durationLabel', 'Duration')}
          value={chosenOption}
          onChange={(event) => {
            if (event.target.value !== CUSTOM) setMinutes(event.target.value);
          }}
          options={[
            ...options.map((option) => ({ value: String(option.value), label: option.label })),
            { value: CUSTOM, label: t('billiard.tariff.customDuration', 'Custom duration') },
          ]}
        />
        <NumberField label={t('billiard.tariff.customMinutesLabel', 'Minutes')} inputMode="numeric" min={0} aboveMin value={minutes} onText={setMinutes} />
        <NumberField label={t('billiard.tariff.priceLabel', 'Price')} min={0} aboveMin value={price} onText={setPrice} />
      </div>
      <div className="flex justify-end gap-2">
        <Button
          variant="secondary"
          onClick={() => {
            reset();
            setEditing(false);
          }}
        >
          {t('action.cancel', 'Cancel')}
        </Button>
        <Button onClick={save} data-testid="billiard-tariff-save">
          {t('action.save', 'Save')}
        </Button>
      </div>
    </li>
  );
}
