// A date field that reads and shows ДД.ММ.ГГГГ (with ЧЧ:ММ where a time is asked for) whatever the system's locale,
// which a native date field follows. The value is ISO or ""; a text that is no real date changes nothing and is
// put back when the field is left.
import { useEffect, useState } from 'react';
import { parseTypedDate, typedDateText, useTranslate } from '@/i18n';
import { Input, type InputProps } from './Input';

export interface DateFieldProps extends Omit<InputProps, 'value' | 'defaultValue' | 'onChange' | 'type'> {
  value: string;
  onValue: (value: string) => void;
  withTime?: boolean;
}

export function DateField({ value, onValue, withTime = false, error, placeholder, onBlur, ...rest }: DateFieldProps) {
  const t = useTranslate();
  const [text, setText] = useState(() => typedDateText(value));

  // A value set from outside (a preset, a reset) replaces the text.
  useEffect(() => {
    setText((current) => (parseTypedDate(current, withTime) === value ? current : typedDateText(value)));
  }, [value, withTime]);

  const pattern = withTime ? t('common.dateTimePlaceholder', 'DD.MM.YYYY HH:MM') : t('common.datePlaceholder', 'DD.MM.YYYY');
  const unreadable = parseTypedDate(text, withTime) === null;
  // A text as long as a whole date that is still none says why; a shorter one is still being typed.
  const wrong = unreadable && text.trim().length >= pattern.length;
  return (
    <Input
      {...rest}
      type="text"
      inputMode="numeric"
      autoComplete="off"
      placeholder={placeholder ?? pattern}
      value={text}
      error={error ?? (wrong ? pattern : undefined)}
      onChange={(event) => {
        const next = event.target.value;
        setText(next);
        const parsed = parseTypedDate(next, withTime);
        if (parsed !== null && parsed !== value) onValue(parsed);
      }}
      onBlur={(event) => {
        if (unreadable) setText(typedDateText(value));
        onBlur?.(event);
      }}
    />
  );
}
