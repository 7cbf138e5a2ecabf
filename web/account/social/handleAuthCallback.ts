import type { NavigateFunction } from 'react-router';
import { authApi } from '@/account/api/endpoints';
import { getApiErrorMessage } from '@/account/api/errors';
import { toast } from '@/app/ui/toast';
import { isAuthCallbackUrl, parseAuthCallback } from './authCallback';
import { routeSocialSignIn } from './routeSocialSignIn';

// Codes already sent for exchange during this page's life; a code is never tried twice.
const handledOAuthCodes = new Set<string>();

export async function handleAuthCallback(link: string, navigate: NavigateFunction): Promise<void> {
  console.info('[oauth] link received');
  if (!isAuthCallbackUrl(link)) {
    console.info('[oauth] not an auth callback, ignoring');
    return;
  }
  const { code, error } = parseAuthCallback(link);
  if (error) {
    console.warn('[oauth] callback error:', error);
    toast.error(error);
    return;
  }
  if (!code || handledOAuthCodes.has(code)) {
    console.info('[oauth] no code or already handled');
    return;
  }
  handledOAuthCodes.add(code);
  console.info('[oauth] exchanging code…');
  try {
    const { data } = await authApi.oauthExchange(code);
    console.info('[oauth] exchange ok, needsOnboarding:', Boolean(data.needsOnboarding));
    routeSocialSignIn(data, navigate);
  } catch (failure) {
    const response = (failure as { response?: { status?: number; data?: unknown } }).response;
    console.error('[oauth] exchange failed:', response ? `${response.status} ${JSON.stringify(response.data)}` : (failure as Error).message);
    toast.error(getApiErrorMessage(failure, 'Sign-in failed'));
  }
}
