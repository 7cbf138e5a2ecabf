import { useTranslate } from '@/i18n';
import { PAGE_COLOR_SCHEMES } from './pageAppearance';
import { ChoiceTile } from './ChoiceTile';

export function ColorSchemePicker({ value, onChange }: { value: string; onChange: (key: string) => void }) {
  const t = useTranslate();
  return (
    <fieldset>
      <legend className="mb-2 text-[13px] font-medium text-fg-secondary">{t('myPage.colorScheme')}</legend>
      <div className="grid grid-cols-3 gap-2 sm:grid-cols-5">
        {PAGE_COLOR_SCHEMES.map((scheme) => (
          <ChoiceTile key={scheme.key} name="my-page-color-scheme" checked={scheme.key === value} onSelect={() => onChange(scheme.key)} label={t(`myPage.colorScheme.${scheme.key}`, scheme.label)}>
            <span aria-hidden className="flex h-8 overflow-hidden rounded-md border border-line">
              {scheme.colors.map((color, index) => (
                <span key={index} className="flex-1" style={{ background: color }} />
              ))}
            </span>
          </ChoiceTile>
        ))}
      </div>
    </fieldset>
  );
}
