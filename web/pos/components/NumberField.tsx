// A number field that keeps what is typed: a text that is no number, or is out of range, shows why and changes
// nothing until it is mended; leaving the field puts the last good value back.
import { useEffect, useState, type InputHTMLAttributes } from 'react';
import { Input } from '@/app/ui';
import { formatQuantity, parseTypedNumber, useTranslate } from '@/i18n';
import { AMOUNT_MAX, QTY_MAX, QTY_STEP } from '@/app/money';

export interface NumberFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'min' | 'max'> {
  value: number;
  onValue: (value: number) => void;
  min?: number;
  max?: number;
  // Above `min` strictly.
  aboveMin?: boolean;
  // A quantity: kept to thousandths and below the till's largest quantity; other fields stay below its
  // largest amount.
  quantity?: boolean;
  label?: string;
  containerClassName?: string;
}

// The text a value stands in the field as: ru-RU, empty for 0 so that typing replaces it.
const fieldText = (value: number) => (value === 0 ? '' : formatQuantity(value));

export function NumberField({ value, onValue, min, max, aboveMin = false, quantity = false, label, containerClassName, onBlur, ...rest }: NumberFieldProps) {
  const t = useTranslate();
  const [text, setText] = useState(fieldText(value));
  const [problem, setProblem] = useState<string | undefined>();

  // A value changed from outside (a button, a reset) replaces the text.
  useEffect(() => {
    setText((current) => ((parseTypedNumber(current) ?? 0) === value ? current : fieldText(value)));
    setProblem(undefined);
  }, [value]);

  const check = (parsed: number): string | undefined => {
    if (Number.isNaN(parsed)) return t('pos.error.notANumber', 'Enter a number');
    if (min !== undefined && (aboveMin ? parsed <= min : parsed < min)) {
      return aboveMin ? t('pos.error.aboveZero', 'Enter a number above 0') : t('pos.error.notNegative', 'Enter a number of at least 0');
    }
    if (max !== undefined && parsed > max) return `≤ ${formatQuantity(max)}`;
    const largest = quantity ? QTY_MAX : AMOUNT_MAX;
    if (parsed >= largest) return `< ${formatQuantity(largest)}`;
    if (quantity && Math.abs(parsed / QTY_STEP - Math.round(parsed / QTY_STEP)) > 1e-6) return t('pos.error.thousandths', 'At most 3 decimal places');
    return undefined;
  };

  return (
    <Input
      {...rest}
      label={label}
      containerClassName={containerClassName}
      inputMode="decimal"
      value={text}
      error={problem}
      onChange={(event) => {
        const next = event.target.value;
        setText(next);
        const parsed = parseTypedNumber(next) ?? 0;
        const found = check(parsed);
        setProblem(found);
        if (!found) onValue(parsed);
      }}
      onBlur={(event) => {
        if (problem) {
          setText(fieldText(value));
          setProblem(undefined);
        }
        onBlur?.(event);
      }}
    />
  );
}
