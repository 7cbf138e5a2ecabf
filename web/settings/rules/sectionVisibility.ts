// Which sections of the settings screen a user sees, in screen order.

export const SETTINGS_SECTIONS = [
  'business',
  'packaging',
  'updates',
  'profile',
  'feedback',
  'team',
  'appearance',
  'attributes',
  'modules',
  'data',
  'danger',
  'footer',
] as const;

export type SettingsSection = (typeof SETTINGS_SECTIONS)[number];

export interface SettingsViewer {
  // The general permission rule (local use and the owner get everything).
  granted: (permission: string) => boolean;
  signedIn: boolean;
  // The session's role and permissions, for the team's own rule.
  role: string | null;
  permissions: readonly string[];
  hasBusiness: boolean;
  isDesktop: boolean;
}

export type TeamTab = 'users' | 'roles';

// The team's tabs: signed in only, and a missing role grants nothing here (unlike the general rule).
export function teamTabs(viewer: Pick<SettingsViewer, 'signedIn' | 'role' | 'permissions'>): TeamTab[] {
  if (!viewer.signedIn) return [];
  const owner = viewer.role === 'owner';
  const tabs: TeamTab[] = [];
  if (owner || viewer.permissions.includes('users.manage')) tabs.push('users');
  if (owner || viewer.permissions.includes('roles.manage')) tabs.push('roles');
  return tabs;
}

export function visibleSettingsSections(viewer: SettingsViewer): SettingsSection[] {
  const shown: Record<SettingsSection, boolean> = {
    business: viewer.granted('settings.manage'),
    packaging: viewer.hasBusiness,
    updates: viewer.isDesktop,
    profile: true,
    feedback: true,
    team: teamTabs(viewer).length > 0,
    appearance: true,
    attributes: viewer.granted('settings.manage'),
    modules: viewer.granted('modules.manage'),
    data: viewer.granted('settings.manage'),
    danger: viewer.granted('settings.manage'),
    footer: true,
  };
  return SETTINGS_SECTIONS.filter((section) => shown[section]);
}
