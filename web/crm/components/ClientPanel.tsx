import { Smartphone } from 'lucide-react';
import type { ReactNode } from 'react';
import { Button, ResponsiveDialog, Tabs } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { ClientPanelTab } from '../hooks/useCrmPage';
import type { CrmClient } from '../types';

export const CLIENT_PANEL_TABS: readonly { key: ClientPanelTab; label: [string, string] }[] = [
  { key: 'info', label: ['crm.tabs.info', 'Info'] },
  { key: 'orders', label: ['crm.tabs.orders', 'Orders'] },
  { key: 'payments', label: ['crm.tabs.payments', 'Payments'] },
  { key: 'prices', label: ['crm.tabs.prices', 'Prices'] },
  { key: 'comments', label: ['crm.tabs.comments', 'Comments'] },
  { key: 'reminders', label: ['crm.tabs.reminders', 'Reminders'] },
];

export interface ClientPanelProps {
  client: CrmClient;
  tab: ClientPanelTab;
  onTab: (tab: ClientPanelTab) => void;
  // The invite button shows only when given.
  onInvite?: () => void;
  onClose: () => void;
  children: ReactNode;
}

export function ClientPanel({ client, tab, onTab, onInvite, onClose, children }: ClientPanelProps) {
  const t = useTranslate();
  return (
    <ResponsiveDialog open onClose={onClose} size="lg" title={client.name} description={client.phone || client.email || t('crm.client', 'Client')}>
      <div className="flex min-w-0 flex-col gap-4" data-testid="crm-client-panel">
        <div className="flex min-w-0 items-start gap-2">
          <Tabs className="min-w-0 flex-1" tabs={CLIENT_PANEL_TABS.map(({ key, label }) => ({ key, label: t(...label) }))} activeKey={tab} onChange={(key) => onTab(key as ClientPanelTab)} />
          {onInvite && (
            <Button size="sm" variant="outline" className="shrink-0" aria-label={t('crm.customerInvite.title', 'Customer app')} title={t('crm.customerInvite.title', 'Customer app')} onClick={onInvite}>
              <Smartphone size={16} />
            </Button>
          )}
        </div>
        <div role="tabpanel" className="min-w-0">
          {children}
        </div>
      </div>
    </ResponsiveDialog>
  );
}
