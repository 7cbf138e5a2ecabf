import type { NavigateFunction } from 'react-router';
import type { LoginResult, OAuthExchangeAnswer } from '@/account/api/types';
import { useLoginFlowStore } from './loginFlowStore';

export function routeSocialSignIn(answer: OAuthExchangeAnswer, navigate: NavigateFunction): void {
  if (answer.needsOnboarding && answer.onboardingToken && answer.user) {
    useLoginFlowStore.getState().setOnboarding({ onboardingToken: answer.onboardingToken, user: answer.user });
    navigate('/social-onboarding', { replace: true });
    return;
  }
  useLoginFlowStore.getState().setPendingLogin(answer as LoginResult);
  navigate('/oauth/finishing', { replace: true });
}
