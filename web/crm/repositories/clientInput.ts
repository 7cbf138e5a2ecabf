// Checks of what the client writes take; a refused value is reported before anything is written.
import { isDateText } from '@/stock';

export class ClientInputError extends Error {
  constructor(
    readonly field: string,
    message: string,
  ) {
    super(message);
  }
}

export function requiredText(field: string, text: string, message: string): string {
  const trimmed = typeof text === 'string' ? text.trim() : '';
  if (!trimmed) throw new ClientInputError(field, message);
  return trimmed;
}

export function requiredDate(field: string, text: string, message: string): string {
  if (typeof text !== 'string' || !isDateText(text)) throw new ClientInputError(field, message);
  return text;
}

// A finite amount above 0.
export function requiredAmount(field: string, amount: number, message: string): number {
  if (typeof amount !== 'number' || !Number.isFinite(amount) || amount <= 0) throw new ClientInputError(field, message);
  return amount;
}

// A finite price of at least 0.
export function requiredPrice(field: string, price: number, message: string): number {
  if (typeof price !== 'number' || !Number.isFinite(price) || price < 0) throw new ClientInputError(field, message);
  return price;
}
