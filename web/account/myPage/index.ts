// The public business page: its editor, over the page record the server keeps.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';

export const myPageFeature: Feature = {
  id: 'my-page',
  routes: [{ path: '/my-page', screen: 'MyPageEditor', permission: 'page.view' }],
  screens: { MyPageEditor: lazy(() => import('./MyPageEditor')) },
};
