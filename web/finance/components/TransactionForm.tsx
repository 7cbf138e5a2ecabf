import { useState, type FormEvent } from 'react';
import { acceptedTypedNumber } from '@/app/money';
import { Button, DateField, NumberField, Select, Textarea } from '@/app/ui';
import { toLocalIsoDate, useTranslate } from '@/i18n';
import { categoriesOf, categoryLabelKey } from '../rules/categories';
import type { FinanceTransactionType, NewFinanceTransaction } from '../types';
import { ChipGroup } from './ChipGroup';

export interface TransactionFormProps {
  creating: boolean;
  onSubmit: (input: Omit<NewFinanceTransaction, 'businessId'>) => void;
  onClose: () => void;
}

const AMOUNT_LIMITS = { min: 0, aboveMin: true };

// Empties itself and closes once submitted, without waiting for the result.
export function TransactionForm({ creating, onSubmit, onClose }: TransactionFormProps) {
  const t = useTranslate();
  const [type, setType] = useState<FinanceTransactionType>('income');
  const [category, setCategory] = useState(categoriesOf('income')[0].value);
  const [amount, setAmount] = useState('');
  const [date, setDate] = useState(() => toLocalIsoDate());
  const [description, setDescription] = useState('');

  const chooseType = (next: FinanceTransactionType) => {
    setType(next);
    setCategory(categoriesOf(next)[0].value);
  };
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const value = acceptedTypedNumber(amount, AMOUNT_LIMITS);
    if (value === null || !date) return;
    onSubmit({ type, category, amount: value, date, description: description.trim() || null });
    setAmount('');
    setDescription('');
    setDate(toLocalIsoDate());
    onClose();
  };

  return (
    <form className="flex flex-col gap-3 rounded-lg border border-line bg-base p-3" onSubmit={submit} aria-label={t('finance.addTransaction', 'Add transaction')}>
      <ChipGroup
        label={t('cp.type', 'Type')}
        options={[
          { value: 'income' as const, label: t('finance.transaction.income', 'Income') },
          { value: 'expense' as const, label: t('finance.transaction.expense', 'Expense') },
        ]}
        value={type}
        onChange={chooseType}
      />
      <div className="grid gap-3 sm:grid-cols-3">
        <Select
          label={t('finance.category', 'Category')}
          value={category}
          onChange={(e) => setCategory(e.target.value)}
          options={categoriesOf(type).map((c) => ({ value: c.value, label: t(categoryLabelKey(c.value) ?? c.value, c.label) }))}
        />
        <NumberField label={t('stock.table.sum', 'Amount')} {...AMOUNT_LIMITS} placeholder="0" required value={amount} onText={setAmount} autoFocus />
        <DateField label={t('common.date', 'Date')} required value={date} onValue={(value) => setDate(value)} />
      </div>
      <Textarea label={t('finance.descriptionField', 'Description')} rows={2} placeholder={t('finance.optionalPlaceholder', 'Optional')} value={description} onChange={(e) => setDescription(e.target.value)} />
      <div className="flex justify-end gap-2">
        <Button variant="ghost" size="sm" onClick={onClose}>
          {t('common.cancel', 'Cancel')}
        </Button>
        <Button type="submit" size="sm" loading={creating}>
          {t('common.add', 'Add')}
        </Button>
      </div>
    </form>
  );
}
