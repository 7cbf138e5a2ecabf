import { useEffect, useRef, useState } from 'react';
import { customerAdminApi } from '@/account/api/endpoints';
import { getServerUrl } from '@/account/api/serverUrl';
import { customerAppUrl } from '../rules/customerAppUrl';
import { readInviteAnswer } from '../rules/inviteAnswer';
import type { CustomerInvite } from '../types';

const BUILT_IN_CUSTOMER_APP_URL: string = import.meta.env.VITE_VELMAR_CUSTOMER_APP_URL ?? 'https://sync.velmar.app/customer';

interface InviteState {
  clientId: string;
  invite: CustomerInvite | null;
  failed: boolean;
  pending: boolean;
}

// The client's access code: asked for when the dialog opens, a new one on request. An answer that arrives
// after the dialog moved to another client is dropped, so a code and an error always belong to the client shown.
export function useCustomerInvite(clientId: string) {
  const [state, setState] = useState<InviteState>({ clientId, invite: null, failed: false, pending: true });
  const current = useRef(clientId);

  const request = async (regenerate: boolean) => {
    setState((was) => ({ ...(was.clientId === clientId ? was : { invite: null, failed: false }), clientId, pending: true }));
    let invite: CustomerInvite | null = null;
    try {
      invite = readInviteAnswer((await customerAdminApi.createInvite(clientId, regenerate)).data);
    } catch {
      invite = null;
    }
    if (current.current !== clientId) return;
    setState((was) => (invite ? { clientId, invite, failed: false, pending: false } : { clientId, invite: was.clientId === clientId ? was.invite : null, failed: true, pending: false }));
  };

  // Asked once per client the dialog is opened for, also when a development render mounts it twice.
  const asked = useRef<string | null>(null);
  useEffect(() => {
    current.current = clientId;
    if (asked.current !== clientId) {
      asked.current = clientId;
      void request(false);
    }
    return () => {
      current.current = '';
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [clientId]);

  const own = state.clientId === clientId;
  return {
    invite: own ? state.invite : null,
    failed: own && state.failed,
    pending: !own || state.pending,
    firstLoad: !own || (state.pending && state.invite === null && !state.failed),
    regenerate: () => void request(true),
    appUrl: customerAppUrl(getServerUrl(), BUILT_IN_CUSTOMER_APP_URL),
  };
}
