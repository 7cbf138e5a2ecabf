import { CustomAttributesManager } from '@/catalogue';
import { PageLayout, usePermission } from '@/app/screenKit';
import { useTranslate } from '@/i18n';

// The settings sections in one column; each decides for itself whether it is shown.
export default function SettingsPage() {
  const t = useTranslate();
  const canManage = usePermission('settings.manage');
  return (
    <PageLayout title={t('settings.title', 'Settings')} description={t('settings.subtitle', 'Business, appearance, data and modules')}>
      <div className="flex w-full max-w-3xl flex-col gap-4" data-testid="settings-page">{canManage && <CustomAttributesManager />}</div>
    </PageLayout>
  );
}
