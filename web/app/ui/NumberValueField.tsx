// A number field over a number rather than a text (a cart line, a product's price): the text is kept as typed,
// an emptied field is 0 (or null where a number is optional), a text that is no acceptable number changes nothing
// until it is mended, and leaving the field then puts the last good value back.
import { useEffect, useState } from 'react';
import { typedNumberProblem } from '@/app/money';
import { formatQuantity, parseTypedNumber } from '@/i18n';
import { NumberField, type NumberFieldProps } from './NumberField';

type FieldValue =
  | { value: number; onValue: (value: number) => void; nullWhenEmpty?: false }
  | { value: number | null; onValue: (value: number | null) => void; nullWhenEmpty: true };

export type NumberValueFieldProps = Omit<NumberFieldProps, 'value' | 'onText'> & FieldValue;

// The text a value stands in the field as: ru-RU, empty for "no number" so that typing replaces it.
const fieldText = (value: number | null, empty: number | null) => (value === null || value === empty ? '' : formatQuantity(value));

export function NumberValueField({ value, onValue, nullWhenEmpty = false, onBlur, ...rest }: NumberValueFieldProps) {
  const empty = nullWhenEmpty ? null : 0;
  const [text, setText] = useState(() => fieldText(value, empty));

  // A value changed from outside (a button, a reset) replaces the text.
  useEffect(() => {
    setText((current) => ((parseTypedNumber(current) ?? empty) === value ? current : fieldText(value, empty)));
  }, [value, empty]);

  return (
    <NumberField
      {...rest}
      value={text}
      onText={(next) => {
        setText(next);
        if (typedNumberProblem(next, rest)) return;
        const parsed = parseTypedNumber(next);
        // Either shape of the callback takes what this field's own shape allows.
        (onValue as (value: number | null) => void)(parsed ?? empty);
      }}
      onBlur={(event) => {
        if (typedNumberProblem(text, rest)) setText(fieldText(value, empty));
        onBlur?.(event);
      }}
    />
  );
}
