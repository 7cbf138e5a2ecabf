import { Button, Input, NumberValueField, Select, Switch, Textarea } from '@/app/ui';
import { getCurrentLocale, useTranslate } from '@/i18n';
import { isHexColor } from './pageForm';
import { localizedText, paletteButtonLabel, propertyValue, shownPropertyColor, type TemplateProperty } from './pageTemplates';

interface TemplatePropertiesEditorProps {
  properties: readonly TemplateProperty[];
  values: Readonly<Record<string, unknown>>;
  onChange: (values: Record<string, unknown>) => void;
}

// The chosen template's own settings, one control per property type.
export function TemplatePropertiesEditor({ properties, values, onChange }: TemplatePropertiesEditorProps) {
  const t = useTranslate();
  const locale = getCurrentLocale();
  const setValue = (key: string, value: unknown) => onChange({ ...values, [key]: value });
  const removeValue = (key: string) => {
    const next = { ...values };
    delete next[key];
    onChange(next);
  };

  return (
    <fieldset className="flex flex-col gap-3" data-testid="template-properties">
      <legend className="mb-2 text-[13px] font-medium text-fg-secondary">{t('myPage.template.customProperties')}</legend>
      {properties.map((property) => {
        const label = localizedText(property.label, locale) || property.key;
        const placeholder = localizedText(property.placeholder, locale) || undefined;
        const value = propertyValue(property, values);
        const id = `template-property-${property.key}`;
        switch (property.type) {
          case 'boolean':
            return <Switch key={property.key} label={label} checked={value === true} onChange={(checked) => setValue(property.key, checked)} />;
          case 'textarea':
            return <Textarea key={property.key} id={id} label={label} placeholder={placeholder} rows={3} value={String(value)} onChange={(e) => setValue(property.key, e.target.value)} />;
          case 'select':
            return (
              <Select
                key={property.key}
                id={id}
                label={label}
                value={String(value)}
                onChange={(e) => setValue(property.key, e.target.value)}
                options={[
                  ...(property.required ? [] : [{ value: '', label: '—' }]),
                  ...(property.options ?? []).map((option) => ({ value: option.value, label: localizedText(option.label, locale) || option.value })),
                ]}
              />
            );
          case 'color': {
            const stored = values[property.key];
            return (
              <div key={property.key} className="flex flex-col gap-1.5">
                <label htmlFor={id} className="text-[13px] font-medium text-fg-secondary">
                  {label}
                </label>
                <div className="flex items-center gap-2">
                  <input id={id} type="color" value={shownPropertyColor(property.key, stored)} onChange={(e) => setValue(property.key, e.target.value)} className="h-9 w-14 cursor-pointer rounded-md border border-line bg-transparent" />
                  {isHexColor(stored) && (
                    <Button variant="ghost" size="sm" onClick={() => removeValue(property.key)}>
                      {paletteButtonLabel(locale)}
                    </Button>
                  )}
                </div>
              </div>
            );
          }
          case 'number':
            return (
              <NumberValueField
                key={property.key}
                id={id}
                label={label}
                placeholder={placeholder}
                min={property.min}
                max={property.max}
                nullWhenEmpty
                value={typeof value === 'number' ? value : null}
                onValue={(next) => (next === null ? removeValue(property.key) : setValue(property.key, next))}
              />
            );
          default:
            return <Input key={property.key} id={id} type={property.type === 'url' ? 'url' : 'text'} label={label} placeholder={placeholder} value={String(value)} onChange={(e) => setValue(property.key, e.target.value)} />;
        }
      })}
    </fieldset>
  );
}
