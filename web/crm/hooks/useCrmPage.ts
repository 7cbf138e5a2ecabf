import { useQuery } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { usePresearch } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useCounterparties } from '@/stock';
import { listCrmClients } from '../repositories/clients';
import { allTags, crmTiles, filterClients } from '../rules/clientList';
import type { CrmClient } from '../types';
import { crmKeys } from './crmKeys';

const NO_CLIENTS: CrmClient[] = [];

export type ClientPanelTab = 'info' | 'orders' | 'payments' | 'prices' | 'comments' | 'reminders';

// The CRM screen's state: the client list, its filters and tiles, the open client and invitation, new clients.
export function useCrmPage() {
  const { businessId, ready } = useBusinessReady();
  const presearch = usePresearch();
  const [search, setSearch] = useState(presearch);
  const [tag, setTag] = useState<string | null>(null);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [tab, setTab] = useState<ClientPanelTab>('info');
  const [invitedId, setInvitedId] = useState<string | null>(null);
  const counterparties = useCounterparties('client');

  // Documents posted on other screens change the figures, so the list is read again whenever the screen opens.
  const list = useQuery({
    queryKey: crmKeys.clients(businessId),
    queryFn: () => listCrmClients(businessId),
    enabled: ready,
    refetchOnMount: 'always',
  });
  const clients = list.data ?? NO_CLIENTS;
  const tags = useMemo(() => allTags(clients), [clients]);
  const shown = useMemo(() => filterClients(clients, tag, search), [clients, tag, search]);
  const tiles = useMemo(() => crmTiles(shown), [shown]);
  const byId = (id: string | null) => (id === null ? null : (clients.find((client) => client.id === id) ?? null));

  return {
    businessId,
    clients,
    shown,
    tiles,
    tags,
    isLoading: list.isLoading || !ready,
    isError: list.isError,
    retry: () => void list.refetch(),
    search,
    setSearch,
    tag,
    // Pressing the active tag clears the filter.
    toggleTag: (pressed: string) => setTag((current) => (current === pressed ? null : pressed)),
    clearTag: () => setTag(null),
    selected: byId(selectedId),
    openClient: (id: string) => {
      setSelectedId(id);
      setTab('info');
    },
    closeClient: () => setSelectedId(null),
    tab,
    setTab,
    invited: byId(invitedId),
    openInvite: (id: string) => setInvitedId(id),
    closeInvite: () => setInvitedId(null),
    newClientOpen: counterparties.formOpen,
    openNewClient: () => counterparties.openCreate('client'),
    closeNewClient: counterparties.closeForm,
    // The counterparties table's change refreshes the client list too.
    createClient: counterparties.create.mutate,
    isCreating: counterparties.isSaving,
  };
}
