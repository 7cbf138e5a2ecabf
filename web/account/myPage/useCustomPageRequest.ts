import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { getApiErrorCode, getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { fetchCustomPageRequest, sendCustomPageRequest } from './myPageApi';
import { myPageKeys } from './myPageKeys';

// The latest custom-page request (asked only while signed in) and sending a new one with its toasts.
export function useCustomPageRequest() {
  const t = useTranslate();
  const queryClient = useQueryClient();
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const latest = useQuery({ queryKey: myPageKeys.customRequest, queryFn: fetchCustomPageRequest, enabled: signedIn });
  const refetch = () => queryClient.invalidateQueries({ queryKey: myPageKeys.customRequest });
  const send = useMutation({
    mutationFn: sendCustomPageRequest,
    onSuccess: () => {
      toast.success(t('myPage.custom.sent'));
      void refetch();
    },
    onError: (error) => {
      if (getApiErrorCode(error) === 'CUSTOM_PAGE_REQUEST_EXISTS') {
        toast.error(t('myPage.custom.alreadyPending'));
        void refetch();
        return;
      }
      toast.error(getApiErrorMessage(error, t('myPage.custom.error')));
    },
  });
  return { signedIn, latest: latest.data ?? null, send: send.mutateAsync, sending: send.isPending };
}
