import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { failureToast, useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { clearCurrentBusiness } from '../../repositories/dataMaintenance';

export const CLEARED_MARK_MS = 3000;

export function useDangerZone() {
  const t = useTranslate();
  const confirm = useConfirm();
  const client = useQueryClient();
  const hasBusiness = useBusinessStore((s) => s.business !== null);
  const signedIn = useAuthStore((s) => s.accessToken !== null || s.refreshToken !== null);
  const [clearing, setClearing] = useState(false);
  const [cleared, setCleared] = useState(false);

  const clear = async () => {
    if (!hasBusiness || clearing) return;
    const message = t('settings.danger.confirmMessage', 'All products, warehouses, operations and other data of this business will be deleted.');
    const agreed = await confirm({
      title: t('settings.danger.confirmTitle', 'Clear all data?'),
      // Signed in, the deletes go to the server and every device of the business.
      message: signedIn ? `${message} ${t('settings.danger.confirmMessageSynced', 'The data is also deleted on the server and on every device of the business.')}` : message,
      confirmLabel: t('settings.danger.confirmLabel', 'Delete all'),
      variant: 'danger',
    });
    if (!agreed) return;
    setClearing(true);
    try {
      await clearCurrentBusiness();
      await client.invalidateQueries();
      setCleared(true);
      setTimeout(() => setCleared(false), CLEARED_MARK_MS);
    } catch (error) {
      failureToast(t, 'settings.danger.clearError', 'Could not clear the data', error);
    } finally {
      setClearing(false);
    }
  };
  return { hasBusiness, clearing, cleared, clear: () => void clear() };
}
