import { useConfirm } from '@/app/ui';
import { unitShortLabel } from '@/catalogue';
import { fillPlaceholders, toLocalIsoDate, useTranslate } from '@/i18n';
import { ClientCommentsTab } from '../components/ClientCommentsTab';
import { ClientInfoTab } from '../components/ClientInfoTab';
import { ClientOrdersTab } from '../components/ClientOrdersTab';
import { ClientPanel } from '../components/ClientPanel';
import { ClientPaymentsTab } from '../components/ClientPaymentsTab';
import { ClientPricesTab } from '../components/ClientPricesTab';
import { ClientRemindersTab } from '../components/ClientRemindersTab';
import { useClientPanel } from '../hooks/useClientPanel';
import type { ClientPanelTab } from '../hooks/useCrmPage';
import type { CrmClient } from '../types';

export interface ClientPanelViewProps {
  businessId: string;
  client: CrmClient;
  tab: ClientPanelTab;
  onTab: (tab: ClientPanelTab) => void;
  onInvite?: () => void;
  onClose: () => void;
}

// The open client's panel over its tabs' reads and writes; deletes ask first.
export function ClientPanelView({ businessId, client, tab, onTab, onInvite, onClose }: ClientPanelViewProps) {
  const t = useTranslate();
  const confirm = useConfirm();
  const panel = useClientPanel(businessId, client.id, tab);
  const askDelete = async (title: string, message: string, remove: () => void) => {
    if (await confirm({ title, message, confirmLabel: t('common.delete', 'Delete'), variant: 'danger' })) remove();
  };
  const irreversible = () => t('crm.confirm.irreversible', 'This cannot be undone.');

  const content = () => {
    switch (tab) {
      case 'info':
        return <ClientInfoTab key={client.id} client={client} onSaveTags={(tags) => panel.saveTags.mutate(tags)} isSavingTags={panel.saveTags.isPending} />;
      case 'orders':
        return <ClientOrdersTab orders={panel.orders.data} isLoading={panel.orders.isLoading} isError={panel.orders.isError} />;
      case 'payments':
        return (
          <ClientPaymentsTab
            debt={client.debt}
            payments={panel.payments.data}
            isLoading={panel.payments.isLoading}
            isError={panel.payments.isError}
            onAdd={(payment) => panel.addPayment.mutate(payment)}
            onDelete={(payment) => void askDelete(t('supplier.payment.deleteConfirm.title', 'Delete the payment?'), irreversible(), () => panel.deletePayment.mutate(payment.id))}
          />
        );
      case 'prices':
        return (
          <ClientPricesTab
            prices={panel.prices.data}
            products={panel.products.data}
            isLoading={panel.prices.isLoading}
            isError={panel.prices.isError}
            unitLabel={(shortName) => unitShortLabel(shortName)}
            onSet={(price) => panel.setPrice.mutate(price)}
            onDelete={(price) =>
              void askDelete(
                t('crm.prices.deleteConfirm.title', 'Delete the price?'),
                price.productName ? fillPlaceholders(t('crm.prices.deleteConfirm.message', 'The individual price of «{name}» will be deleted.'), { name: price.productName }) : irreversible(),
                () => panel.deletePrice.mutate(price.id),
              )
            }
          />
        );
      case 'comments':
        return (
          <ClientCommentsTab
            comments={panel.comments.data}
            isLoading={panel.comments.isLoading}
            isError={panel.comments.isError}
            onAdd={(body) => panel.addComment.mutate(body)}
            onDelete={(comment) => void askDelete(t('crm.comments.deleteConfirm.title', 'Delete the comment?'), irreversible(), () => panel.deleteComment.mutate(comment.id))}
          />
        );
      case 'reminders':
        return (
          <ClientRemindersTab
            reminders={panel.reminders.data}
            isLoading={panel.reminders.isLoading}
            isError={panel.reminders.isError}
            today={toLocalIsoDate()}
            onAdd={(reminder) => panel.addReminder.mutate(reminder)}
            onToggle={(reminder) => panel.changeReminder.mutate({ id: reminder.id, changes: { isDone: !reminder.isDone } })}
            onDelete={(reminder) => void askDelete(t('crm.reminders.deleteConfirm.title', 'Delete the reminder?'), irreversible(), () => panel.deleteReminder.mutate(reminder.id))}
          />
        );
    }
  };

  return (
    <ClientPanel client={client} tab={tab} onTab={onTab} onInvite={onInvite} onClose={onClose}>
      {content()}
    </ClientPanel>
  );
}
