// Checks of a new record the table cannot make: its date must be a real calendar day.
import { InputError } from '@/db/inputError';
import { isDateText } from '@/stock';
import type { NewFinanceTransaction } from '../types';

export function checkNewTransaction(input: NewFinanceTransaction): void {
  if (typeof input.date !== 'string' || !isDateText(input.date)) {
    throw new InputError({ field: 'date', message: `"${String(input.date)}" is not a calendar date (year-month-day)` });
  }
}
