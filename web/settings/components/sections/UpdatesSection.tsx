import { useAppUpdate } from '@/account/updates';
import { Button } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { useAppVersion } from '../../hooks/sections/useAppVersion';
import { SettingsCard } from '../SettingsCard';

export function UpdatesSection() {
  const t = useTranslate();
  const version = useAppVersion();
  const updates = useAppUpdate();
  const checking = updates.status === 'checking';
  const status = checking
    ? t('update.settings.checking', 'Checking…')
    : updates.update
      ? fillPlaceholders(t('update.availableHint', 'Version {version} is ready to install'), { version: updates.update.version })
      : t('update.settings.upToDate', 'You have the latest version');
  return (
    <SettingsCard id="updates" title={t('update.settings.title', 'Updates')}>
      {version && <p className="text-[13px] text-fg-secondary">{`${t('update.settings.currentVersion', 'Current version')}: ${version}`}</p>}
      <p className="text-[13px] text-fg">{status}</p>
      <Button variant="secondary" className="self-start" loading={checking} disabled={checking} onClick={updates.checkNow}>
        {t('update.settings.checkButton', 'Check for updates')}
      </Button>
    </SettingsCard>
  );
}
