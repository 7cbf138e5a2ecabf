// Checks of what the client writes take; a refused value is reported before anything is written.
import { InputError } from '@/db/inputError';
import { isDateText } from '@/stock';

export function requiredText(field: string, text: string, message: string): string {
  const trimmed = typeof text === 'string' ? text.trim() : '';
  if (!trimmed) throw new InputError({ field, message });
  return trimmed;
}

export function requiredDate(field: string, text: string, message: string): string {
  if (typeof text !== 'string' || !isDateText(text)) throw new InputError({ field, message });
  return text;
}

// A finite amount above 0.
export function requiredAmount(field: string, amount: number, message: string): number {
  if (typeof amount !== 'number' || !Number.isFinite(amount) || amount <= 0) throw new InputError({ field, message });
  return amount;
}

// A finite price of at least 0.
export function requiredPrice(field: string, price: number, message: string): number {
  if (typeof price !== 'number' || !Number.isFinite(price) || price < 0) throw new InputError({ field, message });
  return price;
}
