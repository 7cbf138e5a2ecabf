// Checks of a new record the table cannot make: its date must be a real calendar day.
import { isDateText } from '@/stock';
import type { NewFinanceTransaction } from '../types';

export class FinanceInputError extends Error {
  constructor(
    readonly field: 'date',
    message: string,
  ) {
    super(message);
    this.name = 'FinanceInputError';
  }
}

export function checkNewTransaction(input: NewFinanceTransaction): void {
  if (typeof input.date !== 'string' || !isDateText(input.date)) {
    throw new FinanceInputError('date', `"${String(input.date)}" is not a calendar date (year-month-day)`);
  }
}
