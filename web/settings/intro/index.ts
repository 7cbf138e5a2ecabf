// The first-run wizard.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';

export { writeIntroSetup, type IntroSetup } from './finishIntroSetup';

export const introFeature: Feature = {
  id: 'intro',
  screens: { IntroPage: lazy(() => import('./IntroPage')) },
};
