import { parseTypedNumber } from '@/i18n';
import { AMOUNT_MAX, QTY_MAX, inThousandths } from './numberLimits';

export interface NumberLimits {
  min?: number;
  max?: number;
  // Above `min` strictly.
  aboveMin?: boolean;
  // A quantity: kept to thousandths and below the largest quantity; other numbers stay below the largest amount.
  quantity?: boolean;
}

export type TypedNumberProblem =
  | { kind: 'notANumber' }
  | { kind: 'belowMin'; min: number; aboveMin: boolean }
  | { kind: 'aboveMax'; max: number }
  | { kind: 'tooLarge'; largest: number }
  | { kind: 'thousandths' };

// Why a typed text is no acceptable number; an empty text has no problem (the form decides whether it is needed).
export function typedNumberProblem(text: string, { min, max, aboveMin = false, quantity = false }: NumberLimits): TypedNumberProblem | null {
  const parsed = parseTypedNumber(text);
  if (parsed === null) return null;
  if (Number.isNaN(parsed)) return { kind: 'notANumber' };
  if (min !== undefined && (aboveMin ? parsed <= min : parsed < min)) return { kind: 'belowMin', min, aboveMin };
  if (max !== undefined && parsed > max) return { kind: 'aboveMax', max };
  const largest = quantity ? QTY_MAX : AMOUNT_MAX;
  if (parsed >= largest) return { kind: 'tooLarge', largest };
  if (quantity && !inThousandths(parsed)) return { kind: 'thousandths' };
  return null;
}

// The typed number when the text holds one the limits accept; null when it is empty or refused.
export function acceptedTypedNumber(text: string, limits: NumberLimits): number | null {
  const value = parseTypedNumber(text);
  return value === null || typedNumberProblem(text, limits) ? null : value;
}
