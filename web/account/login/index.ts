// Sign-in, registration and applying a session to the local data.
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export { applyLogin, decideLoginCase, type LoginCase, type LoginOutcome, type LoginProgress } from './applyLogin';

export const loginFeature: Feature = {
  id: 'login',
  routes: [{ path: '/login', screen: 'LoginPage', permission: null, withoutBusiness: true }],
  screens: { LoginPage: lazyWithTexts(() => import('./LoginPage')) },
};
