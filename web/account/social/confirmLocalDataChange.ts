import { decideLoginCase } from '@/account/login';
import { useSyncStore } from '@/account/sync';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useConfirmStore } from '@/app/ui/confirm';
import { fillPlaceholders, translate } from '@/i18n';

// A sign-in that would wipe or move the local business asks first, naming both businesses.
// Resolves true when nothing local changes or the user agreed.
export async function confirmLocalDataChange(accountBusiness: { id: string | null; name: string }): Promise<boolean> {
  const stored = useBusinessStore.getState().business;
  if (!stored) return true;
  const synchronisedBefore = useSyncStore.getState().lastSyncVersion !== '0';
  const loginCase = decideLoginCase(stored, accountBusiness.id ?? '', synchronisedBefore);
  if (loginCase !== 'wipe-and-pull' && loginCase !== 'move-and-upload') return true;
  const values = { account: accountBusiness.name, local: stored.name };
  const message =
    loginCase === 'wipe-and-pull'
      ? translate('login.social.confirmWipe', 'You are signing in to "{account}". The data of "{local}" on this device will be replaced by the account\'s data.')
      : translate('login.social.confirmMove', 'You are signing in to "{account}". The data of "{local}" on this device will be moved into this account and uploaded.');
  return useConfirmStore.getState().show({
    title: translate('login.social.confirmTitle', 'Sign in to another business?'),
    message: fillPlaceholders(message, values),
    confirmLabel: translate('login.social.confirmContinue', 'Continue'),
    variant: loginCase === 'wipe-and-pull' ? 'danger' : 'primary',
  });
}
