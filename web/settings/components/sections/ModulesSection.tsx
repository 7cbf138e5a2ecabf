import { Switch } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useModulesSection } from '../../hooks/sections/useModulesSection';
import { SettingsCard } from '../SettingsCard';

export function ModulesSection() {
  const t = useTranslate();
  const modules = useModulesSection();
  return (
    <SettingsCard id="modules" title={t('settings.modules.title', 'Modules')} description={t('settings.modules.subtitle', 'Turn sections of the app on and off')}>
      {modules.entries.length === 0 ? (
        <p className="text-[13px] text-fg-secondary">{t('settings.modules.empty', 'No modules available')}</p>
      ) : (
        <div className="flex flex-col lines-between">
          {modules.entries.map((entry) => (
            <Switch
              key={entry.id}
              className="py-3"
              label={t(`module.${entry.id}.label`, entry.label)}
              hint={t(`module.${entry.id}.description`, entry.description)}
              checked={modules.isEnabled(entry.id)}
              onChange={(on) => modules.toggle(entry.id, on)}
            />
          ))}
        </div>
      )}
    </SettingsCard>
  );
}
