import { useUiStore } from '@/app/stores/useUiStore';
import { changeLocale } from '@/app/stores/changeLocale';
import { Select } from '@/app/ui';
import { isLocale } from '@/i18n';
import { INTRO_LANGUAGES } from '../rules/introRules';

// The kit's select: a bare one is drawn by the system's theme in the shell, light on the dark theme.
export function LanguagePicker() {
  const locale = useUiStore((s) => s.locale);
  return (
    <Select
      aria-label="Language"
      data-testid="intro-language"
      containerClassName="w-48"
      value={locale}
      onChange={(e) => {
        if (isLocale(e.target.value)) changeLocale(e.target.value).catch((error: unknown) => console.warn('[intro] language not loaded:', error));
      }}
      options={INTRO_LANGUAGES.map((language) => ({ value: language.code, label: `${language.flag} ${language.label}` }))}
    />
  );
}
