import type { ComponentType } from 'react';
import { PageLayout } from '@/app/screenKit';
import { CustomAttributesManager } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { DangerZoneSection } from '../components/data/DangerZoneSection';
import { DataSection } from '../components/data/DataSection';
import { AppearanceSection } from '../components/sections/AppearanceSection';
import { BusinessProfileSection } from '../components/sections/BusinessProfileSection';
import { FeedbackSection } from '../components/sections/FeedbackSection';
import { ModulesSection } from '../components/sections/ModulesSection';
import { PackagingUnitsSection } from '../components/sections/PackagingUnitsSection';
import { ProfileSection } from '../components/sections/ProfileSection';
import { SettingsFooter } from '../components/sections/SettingsFooter';
import { UpdatesSection } from '../components/sections/UpdatesSection';
import { TeamSection } from '../components/team/TeamSection';
import { useSettingsSections } from '../hooks/useSettingsSections';
import type { SettingsSection } from '../rules/sectionVisibility';

const SECTIONS: Record<SettingsSection, ComponentType> = {
  business: BusinessProfileSection,
  packaging: PackagingUnitsSection,
  updates: UpdatesSection,
  profile: ProfileSection,
  feedback: FeedbackSection,
  team: TeamSection,
  appearance: AppearanceSection,
  attributes: CustomAttributesManager,
  modules: ModulesSection,
  data: DataSection,
  danger: DangerZoneSection,
  footer: SettingsFooter,
};

// The sections in one column, in their fixed order; each is shown by its own rule.
export default function SettingsPage() {
  const t = useTranslate();
  const sections = useSettingsSections();
  return (
    <PageLayout title={t('settings.title', 'Settings')} description={t('settings.subtitle', 'Business, appearance, data and modules')}>
      <div className="flex w-full min-w-0 max-w-3xl flex-col gap-4" data-testid="settings-page">
        {sections.map((section) => {
          const Section = SECTIONS[section];
          return <Section key={section} />;
        })}
      </div>
    </PageLayout>
  );
}
