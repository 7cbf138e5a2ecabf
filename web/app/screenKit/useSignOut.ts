import { useCallback } from 'react';
import { useNavigate } from 'react-router';
import { useSyncStore } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';

// The same steps everywhere: close the channel, forget the session, go to "/intro". Local data stays.
export function useSignOut(): () => void {
  const navigate = useNavigate();
  return useCallback(() => {
    useSyncStore.getState().disconnectWebSocket();
    useAuthStore.getState().clearAuth();
    navigate('/intro', { replace: true });
  }, [navigate]);
}
