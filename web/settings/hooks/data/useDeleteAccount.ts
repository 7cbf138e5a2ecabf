import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useSyncStore } from '@/account/sync';
import { failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { deleteAccount, LocalCleanupError, pushUnsentOperations } from '../../repositories/accountDeletion';
import { isDeletionConfirmed } from '../../rules/accountDeletion';

export function useDeleteAccount(open: boolean, onClose: () => void) {
  const t = useTranslate();
  const navigate = useNavigate();
  const [password, setPassword] = useState('');
  const [word, setWord] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [deleting, setDeleting] = useState(false);
  // A team member's unsent work is pushed first; what is still unsent after that is lost with the account.
  const [unsent, setUnsent] = useState(0);
  const [pushing, setPushing] = useState(false);
  const member = useAuthStore((s) => s.role !== 'owner');
  const pending = useSyncStore((s) => s.pendingCount);

  useEffect(() => {
    if (!open || !member || pending === 0) return;
    let current = true;
    setPushing(true);
    void pushUnsentOperations()
      .then((left) => current && setUnsent(left))
      .finally(() => current && setPushing(false));
    return () => {
      current = false;
    };
    // Once per opening: the pending count changes as the push goes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, member]);

  const close = () => {
    if (deleting) return;
    setPassword('');
    setWord('');
    setError(null);
    onClose();
  };

  const confirm = async () => {
    if (deleting || !isDeletionConfirmed(word)) return;
    setError(null);
    setDeleting(true);
    try {
      await deleteAccount(password);
      navigate('/intro', { replace: true });
    } catch (failure) {
      if (failure instanceof LocalCleanupError) {
        // The account is gone; this device's clean-up failure is shown where the user now is.
        navigate('/intro', { replace: true });
        failureToast(t, 'settings.account.delete.cleanupError', 'The account was deleted, but this device could not remove everything', failure);
        return;
      }
      setError(getApiErrorMessage(failure, t('settings.account.delete.error', 'Failed to delete account')));
      setDeleting(false);
    }
  };

  return {
    password,
    setPassword,
    word,
    setWord,
    error,
    deleting,
    pushing,
    unsent,
    canConfirm: isDeletionConfirmed(word) && !deleting && !pushing,
    close,
    confirm: () => void confirm(),
  };
}
