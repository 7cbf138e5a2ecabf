import { CheckCircle2 } from 'lucide-react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useDangerZone } from '../../hooks/data/useDangerZone';
import { SettingsCard } from '../SettingsCard';

export function DangerZoneSection() {
  const t = useTranslate();
  const zone = useDangerZone();
  return (
    <SettingsCard id="danger" title={t('settings.danger.title', 'Danger zone')} description={t('settings.danger.subtitle', 'Actions that cannot be undone')}>
      <div className="flex flex-wrap items-center justify-between gap-3 rounded-lg border border-error/40 p-4">
        <div className="min-w-0 flex-1 basis-56">
          <p className="text-[14px] font-medium text-fg">{t('settings.danger.clearDb', 'Clear database')}</p>
          <p className="mt-0.5 text-[13px] text-fg-secondary">{t('settings.danger.clearDb.desc', 'Deletes all data of the current business')}</p>
        </div>
        <div className="flex items-center gap-3">
          {zone.cleared && (
            <span className="flex items-center gap-1 text-[13px] text-success-text">
              <CheckCircle2 className="size-4" />
              {t('settings.danger.cleared', 'Database cleared')}
            </span>
          )}
          <Button variant="danger" size="sm" disabled={!zone.hasBusiness || zone.clearing} loading={zone.clearing} onClick={zone.clear}>
            {t('settings.danger.clear', 'Clear')}
          </Button>
        </div>
      </div>
    </SettingsCard>
  );
}
