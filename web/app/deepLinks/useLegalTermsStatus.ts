import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { legalApi } from '@/account/api/endpoints';
import { getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { failureToast } from '@/app/ui/failureToast';
import { translate } from '@/i18n';

export const LEGAL_TERMS_QUERY_KEY = ['legal-terms-status'] as const;
export const TERMS_UPDATED_EVENT = 'velmar:terms_updated';

export interface LegalTermsStatus {
  open: boolean;
  title: string;
  body: string;
  url: string;
  accept: () => void;
  accepting: boolean;
}

export function useLegalTermsStatus(): LegalTermsStatus {
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const queryClient = useQueryClient();
  const status = useQuery({
    queryKey: LEGAL_TERMS_QUERY_KEY,
    queryFn: async () => (await legalApi.termsStatus()).data,
    enabled: signedIn,
    staleTime: 0,
  });

  useEffect(() => {
    if (!signedIn) return;
    const refresh = () => void queryClient.invalidateQueries({ queryKey: LEGAL_TERMS_QUERY_KEY });
    window.addEventListener(TERMS_UPDATED_EVENT, refresh);
    return () => window.removeEventListener(TERMS_UPDATED_EVENT, refresh);
  }, [signedIn, queryClient]);

  const data = signedIn ? status.data : undefined;
  const version = data?.version ? String(data.version) : '';
  const acceptance = useMutation({
    mutationFn: (accepted: string) => legalApi.acceptTerms(accepted),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: LEGAL_TERMS_QUERY_KEY }),
    onError: (error) => failureToast(translate, 'common.errorWithMessage', 'Ошибка: {error}', getApiErrorMessage(error, String(error))),
  });

  return {
    // Without a version nothing could be accepted, so the gate stays closed rather than locking the user out.
    open: signedIn && data?.needsAcceptance === true && version !== '',
    title: data?.title ?? '',
    body: data?.body ?? '',
    url: data?.url ?? '',
    accept: () => {
      if (version) acceptance.mutate(version);
    },
    accepting: acceptance.isPending,
  };
}
