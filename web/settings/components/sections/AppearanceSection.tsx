import { Check } from 'lucide-react';
import { changeLocale } from '@/app/stores/changeLocale';
import { useUiStore } from '@/app/stores/useUiStore';
import { listThemes } from '@/app/theme';
import { classNames, failureToast, Switch } from '@/app/ui';
import { LOCALES, useTranslate } from '@/i18n';
import { SettingsCard } from '../SettingsCard';

function ThemePicker() {
  const t = useTranslate();
  const theme = useUiStore((s) => s.theme);
  const following = useUiStore((s) => s.followSystemTheme);
  const setTheme = useUiStore((s) => s.setTheme);
  return (
    <div className="flex flex-col gap-2">
      <p className="text-[13px] font-medium text-fg">{t('settings.appearance.themePicker', 'Theme')}</p>
      <div className={classNames('grid grid-cols-2 gap-2 sm:grid-cols-3', following && 'opacity-50')} data-testid="theme-picker">
        {listThemes().map((entry) => {
          const current = entry.name === theme;
          return (
            <button
              key={entry.name}
              type="button"
              aria-pressed={current}
              disabled={following}
              onClick={() => setTheme(entry.name)}
              className={classNames(
                'flex min-w-0 flex-col gap-2 rounded-lg border p-3 text-left transition-colors disabled:cursor-not-allowed',
                current ? 'border-primary bg-primary-subtle' : 'border-line hover:border-line-strong',
              )}
            >
              <span className="flex gap-1" aria-hidden>
                {entry.preview.map((colour) => (
                  <span key={colour} className="size-5 rounded-full border border-line" style={{ background: colour }} />
                ))}
              </span>
              <span className="text-[13px] font-medium text-fg">{t(`theme.${entry.name}.label`, entry.label)}</span>
              <span className="text-[12px] leading-snug text-fg-secondary">{t(`theme.${entry.name}.description`, entry.description)}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}

function LanguagePicker() {
  const t = useTranslate();
  const locale = useUiStore((s) => s.locale);
  return (
    <div className="flex flex-col gap-2">
      <p className="text-[13px] font-medium text-fg">{t('settings.appearance.languagePicker', 'Interface language')}</p>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4" data-testid="language-picker">
        {LOCALES.map((language) => {
          const current = language.code === locale;
          return (
            <button
              key={language.code}
              type="button"
              aria-pressed={current}
              lang={language.code.replace('_', '-')}
              onClick={() => changeLocale(language.code).catch((error: unknown) => failureToast(t, 'settings.appearance.languageError', 'Could not load the language', error))}
              className={classNames(
                'flex min-w-0 items-center gap-2 rounded-lg border px-3 py-2 text-left text-[13px] transition-colors',
                current ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line text-fg hover:border-line-strong',
              )}
            >
              <span aria-hidden>{language.flag}</span>
              <span className="min-w-0 flex-1 break-words leading-tight">{t(`locale.${language.code}`, language.label)}</span>
              {current && <Check className="size-4 shrink-0" aria-hidden />}
            </button>
          );
        })}
      </div>
    </div>
  );
}

export function AppearanceSection() {
  const t = useTranslate();
  const following = useUiStore((s) => s.followSystemTheme);
  const setFollowing = useUiStore((s) => s.setFollowSystemTheme);
  return (
    <SettingsCard id="appearance" title={t('settings.appearance.title', 'Appearance')} description={t('settings.appearance.subtitle', 'Theme and interface language')}>
      <ThemePicker />
      <Switch label={t('settings.appearance.followSystem', 'Follow system')} checked={following} onChange={setFollowing} />
      <LanguagePicker />
    </SettingsCard>
  );
}
