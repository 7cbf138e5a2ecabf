// The public business page: its editor, over the page record the server keeps.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';

export const myPageFeature: Feature = {
  id: 'my-page',
  screens: { MyPageEditor: lazy(() => import('./MyPageEditor')) },
};
