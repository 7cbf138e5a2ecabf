import { useUiStore } from '@/app/stores/useUiStore';
import { changeLocale } from '@/app/stores/changeLocale';
import { isLocale } from '@/i18n';
import { INTRO_LANGUAGES } from '../rules/introRules';

export function LanguagePicker() {
  const locale = useUiStore((s) => s.locale);
  return (
    <select
      aria-label="Language"
      data-testid="intro-language"
      value={locale}
      onChange={(e) => {
        if (isLocale(e.target.value)) changeLocale(e.target.value).catch((error: unknown) => console.warn('[intro] language not loaded:', error));
      }}
      className="h-8 rounded-md border border-line bg-base px-2 text-[13px] text-fg outline-none focus-visible:border-[var(--border-focus)]"
    >
      {INTRO_LANGUAGES.map((language) => (
        <option key={language.code} value={language.code}>
          {`${language.flag} ${language.label}`}
        </option>
      ))}
    </select>
  );
}
