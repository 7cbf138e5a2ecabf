import { useAuthStore } from '@/account/session/useAuthStore';
import { isDesktopApp } from '@/app/native/bridge';
import { useGrantedTest } from '@/app/screenKit';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { visibleSettingsSections, type SettingsSection } from '../rules/sectionVisibility';

export function useSettingsSections(): SettingsSection[] {
  const granted = useGrantedTest();
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const role = useAuthStore((s) => s.role);
  const permissions = useAuthStore((s) => s.permissions);
  const hasBusiness = useBusinessStore((s) => s.business !== null);
  return visibleSettingsSections({ granted, signedIn, role, permissions, hasBusiness, isDesktop: isDesktopApp() });
}
