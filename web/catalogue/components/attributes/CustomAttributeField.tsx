import { classNames, DateField, Input, NumberValueField, Select, Textarea } from '@/app/ui';
import type { CustomFieldValue } from '../../rules/customFields';
import type { CustomAttribute } from '../../types';
import { parseTypedNumber } from '@/i18n';

// A number attribute as stored: a number, or a text of one (imported values).
function storedNumber(value: CustomFieldValue | undefined): number | null {
  const number = typeof value === 'string' ? parseTypedNumber(value) : value;
  return typeof number === 'number' && Number.isFinite(number) ? number : null;
}

export interface CustomAttributeFieldProps {
  attr: CustomAttribute;
  value: CustomFieldValue | undefined;
  onChange(name: string, value: CustomFieldValue): void;
}

const TEXT_INPUT: Partial<Record<string, string>> = { text: 'text', email: 'email', image: 'text', file: 'text', relation: 'text' };

function ChoiceButton({ selected, label, onClick }: { selected: boolean; label: string; onClick(): void }) {
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onClick}
      className={classNames(
        'h-8 rounded-md border px-3 text-[13px]',
        selected ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line bg-base text-fg hover:bg-subtle',
      )}
    >
      {label}
    </button>
  );
}

export function CustomAttributeField({ attr, value, onChange }: CustomAttributeFieldProps) {
  const label = attr.required ? `${attr.title} *` : attr.title;
  const text = value === null || value === undefined ? '' : String(value);
  const set = (next: CustomFieldValue) => onChange(attr.name, next);
  const textOrNull = (next: string) => set(next === '' ? null : next);
  const inputType = TEXT_INPUT[attr.type];
  if (inputType) {
    return <Input label={label} type={inputType} placeholder={attr.placeholder} value={text} onChange={(e) => textOrNull(e.target.value)} />;
  }
  switch (attr.type) {
    case 'number':
      return (
        <NumberValueField label={label} placeholder={attr.placeholder} nullWhenEmpty value={storedNumber(value)} onValue={set} />
      );
    case 'date':
      return <DateField label={label} value={text} onValue={(value) => textOrNull(value)} />;
    case 'textarea':
      return <Textarea label={label} placeholder={attr.placeholder} value={text} onChange={(e) => textOrNull(e.target.value)} />;
    case 'select':
      return (
        <Select
          label={label}
          value={text}
          onChange={(e) => textOrNull(e.target.value)}
          options={[{ value: '', label: `— ${attr.placeholder || 'Выберите'}` }, ...(attr.values ?? []).map((o) => ({ value: o, label: o }))]}
        />
      );
    case 'choice': {
      const options = attr.values && attr.values.length > 0 ? attr.values : ['Да', 'Нет'];
      return (
        <fieldset className="flex flex-col gap-1.5">
          <legend className="mb-1.5 text-[13px] font-medium text-fg">{label}</legend>
          <div className="flex flex-wrap gap-2">
            {options.map((option) => (
              <ChoiceButton key={option} label={option} selected={text === option} onClick={() => set(text === option ? null : option)} />
            ))}
          </div>
        </fieldset>
      );
    }
    case 'multi_select': {
      const chosen = Array.isArray(value) ? value : [];
      const toggle = (option: string) => {
        const next = chosen.includes(option) ? chosen.filter((o) => o !== option) : [...chosen, option];
        set(next.length === 0 ? null : next);
      };
      return (
        <fieldset className="flex flex-col gap-1.5">
          <legend className="mb-1.5 text-[13px] font-medium text-fg">{label}</legend>
          <div className="flex flex-wrap gap-2">
            {(attr.values ?? []).map((option) => (
              <ChoiceButton key={option} label={option} selected={chosen.includes(option)} onClick={() => toggle(option)} />
            ))}
          </div>
        </fieldset>
      );
    }
    default:
      return null;
  }
}
