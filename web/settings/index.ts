// Settings, team and first-run setup.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';

export { writeIntroSetup, type IntroSetup } from './repositories/finishIntroSetup';

export const settingsFeature: Feature = {
  id: 'settings',
  routes: [
    { path: '/intro', screen: 'IntroPage', permission: null, withoutBusiness: true },
    { path: '/settings', screen: 'SettingsPage', permission: null },
  ],
  screens: {
    IntroPage: lazy(() => import('./screens/IntroPage')),
    SettingsPage: lazy(() => import('./screens/SettingsPage')),
  },
};
