// The one field for money, quantities and other numbers: it keeps the text as typed ("5 000", "1,5", also with
// no-break spaces), may be emptied, and says at once why a text is no acceptable number. The form reads the text
// with `parseTypedNumber`.
import { forwardRef } from 'react';
import { formatQuantity, useTranslate, type TranslateFn } from '@/i18n';
import { Input, type InputProps } from './Input';
import { typedNumberProblem, type NumberLimits, type TypedNumberProblem } from '@/app/money';

export interface NumberFieldProps extends Omit<InputProps, 'value' | 'defaultValue' | 'onChange' | 'type' | 'min' | 'max' | 'step'>, NumberLimits {
  value: string;
  onText: (text: string) => void;
}

export function numberProblemText(problem: TypedNumberProblem, t: TranslateFn): string {
  switch (problem.kind) {
    case 'notANumber':
      return t('pos.error.notANumber', 'Enter a number');
    case 'belowMin':
      if (problem.min !== 0) return `${problem.aboveMin ? '>' : '≥'} ${formatQuantity(problem.min)}`;
      return problem.aboveMin ? t('pos.error.aboveZero', 'Enter a number above 0') : t('pos.error.notNegative', 'Enter a number of at least 0');
    case 'aboveMax':
      return `≤ ${formatQuantity(problem.max)}`;
    case 'tooLarge':
      return `< ${formatQuantity(problem.largest)}`;
    case 'thousandths':
      return t('pos.error.thousandths', 'At most 3 decimal places');
  }
}

export const NumberField = forwardRef<HTMLInputElement, NumberFieldProps>(function NumberField(
  { value, onText, min, max, aboveMin, quantity, error, ...rest },
  ref,
) {
  const t = useTranslate();
  const problem = typedNumberProblem(value, { min, max, aboveMin, quantity });
  return (
    <Input
      inputMode="decimal"
      autoComplete="off"
      {...rest}
      ref={ref}
      type="text"
      value={value}
      error={error ?? (problem ? numberProblemText(problem, t) : undefined)}
      onChange={(event) => onText(event.target.value)}
    />
  );
});
