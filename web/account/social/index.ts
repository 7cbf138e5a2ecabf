// Social sign-in: callback links, the code exchange and the two screens that finish it.
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export { OAuthCallbackListener } from './OAuthCallbackListener';
export { isAuthCallbackUrl, parseAuthCallback } from './authCallback';

export const socialSignInFeature: Feature = {
  id: 'social-sign-in',
  routes: [
    { path: '/oauth/finishing', screen: 'OAuthFinishingPage', permission: null, withoutBusiness: true },
    { path: '/social-onboarding', screen: 'SocialOnboardingPage', permission: null, withoutBusiness: true },
  ],
  screens: {
    OAuthFinishingPage: lazyWithTexts(() => import('./OAuthFinishingPage')),
    SocialOnboardingPage: lazyWithTexts(() => import('./SocialOnboardingPage')),
  },
};
