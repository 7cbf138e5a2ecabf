// The public business page: its editor, over the page record the server keeps.
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export const myPageFeature: Feature = {
  id: 'my-page',
  routes: [{ path: '/my-page', screen: 'MyPageEditor', permission: 'page.view' }],
  screens: { MyPageEditor: lazyWithTexts(() => import('./MyPageEditor')) },
};
