// Settings, team and first-run setup.
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export { writeIntroSetup, type IntroSetup } from './repositories/finishIntroSetup';

export const settingsFeature: Feature = {
  id: 'settings',
  routes: [
    { path: '/intro', screen: 'IntroPage', permission: null, withoutBusiness: true },
    { path: '/settings', screen: 'SettingsPage', permission: null },
  ],
  screens: {
    IntroPage: lazyWithTexts(() => import('./screens/IntroPage')),
    SettingsPage: lazyWithTexts(() => import('./screens/SettingsPage')),
  },
};
