import { useTranslate } from '@/i18n';
import { PAGE_FONT_PAIRINGS } from './pageAppearance';
import { ChoiceTile } from './ChoiceTile';

export function FontPairingPicker({ value, onChange }: { value: string; onChange: (key: string) => void }) {
  const t = useTranslate();
  return (
    <fieldset>
      <legend className="mb-2 text-[13px] font-medium text-fg-secondary">{t('myPage.fontPairing')}</legend>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
        {PAGE_FONT_PAIRINGS.map((pairing) => (
          <ChoiceTile key={pairing.key} name="my-page-font-pairing" checked={pairing.key === value} onSelect={() => onChange(pairing.key)} label={t(`myPage.fontPairing.${pairing.key}`, pairing.label)}>
            <span aria-hidden className="flex h-8 items-center justify-center text-[18px] text-fg" style={{ fontFamily: pairing.font }}>
              Aa
            </span>
          </ChoiceTile>
        ))}
      </div>
    </fieldset>
  );
}
