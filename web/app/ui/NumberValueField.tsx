// A number field over a number rather than a text (a cart line, a product's price): the text is kept as typed,
// an empty field is 0, a text that is no acceptable number changes nothing until it is mended, and leaving the
// field then puts the last good value back.
import { useEffect, useState } from 'react';
import { formatQuantity, parseTypedNumber } from '@/i18n';
import { NumberField, type NumberFieldProps } from './NumberField';
import { typedNumberProblem } from '@/app/money';

export interface NumberValueFieldProps extends Omit<NumberFieldProps, 'value' | 'onText'> {
  value: number;
  onValue: (value: number) => void;
}

// The text a value stands in the field as: ru-RU, empty for 0 so that typing replaces it.
const fieldText = (value: number) => (value === 0 ? '' : formatQuantity(value));

export function NumberValueField({ value, onValue, onBlur, ...rest }: NumberValueFieldProps) {
  const [text, setText] = useState(() => fieldText(value));

  // A value changed from outside (a button, a reset) replaces the text.
  useEffect(() => {
    setText((current) => ((parseTypedNumber(current) ?? 0) === value ? current : fieldText(value)));
  }, [value]);

  return (
    <NumberField
      {...rest}
      value={text}
      onText={(next) => {
        setText(next);
        if (!typedNumberProblem(next, rest)) onValue(parseTypedNumber(next) ?? 0);
      }}
      onBlur={(event) => {
        if (typedNumberProblem(text, rest)) setText(fieldText(value));
        onBlur?.(event);
      }}
    />
  );
}
