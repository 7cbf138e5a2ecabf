import { useMutation, useQuery } from '@tanstack/react-query';
import { tablesChanged } from '@/app/screenKit';
import { failureToast, toast } from '@/app/ui';
import { listProducts } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { updateClientTags } from '../repositories/clients';
import { addClientComment, deleteClientComment, listClientComments } from '../repositories/comments';
import { listClientOrders } from '../repositories/orders';
import { addClientPayment, deleteClientPayment, listClientPayments } from '../repositories/payments';
import { deleteClientPrice, listClientPrices, upsertClientPrice } from '../repositories/prices';
import { addClientReminder, deleteClientReminder, listClientReminders, updateClientReminder } from '../repositories/reminders';
import type { ClientReminderChanges } from '../types';
import { crmKeys } from './crmKeys';
import type { ClientPanelTab } from './useCrmPage';

const ACTIVE_PRODUCTS_FRESH_MS = 60_000;

type Success = [key: string, fallback: string];

// One CRM write: on success the table it changed is reported (the list and the client's tabs follow) and the
// toast (if any) shown; a failure shows its own text.
function useCrmWrite<A>(table: string, run: (arg: A) => Promise<unknown>, success?: Success) {
  const t = useTranslate();
  return useMutation({
    mutationFn: run,
    onSuccess: async () => {
      await tablesChanged([table]);
      if (success) toast.success(t(...success));
    },
    onError: (error) => failureToast(t, 'common.errorWithMessage', 'Error: {error}', error),
  });
}

// The open client's tabs: each tab's rows are read only while it is shown.
export function useClientPanel(businessId: string, clientId: string, tab: ClientPanelTab) {
  const shown = (name: ClientPanelTab) => clientId !== '' && tab === name;

  const comments = useQuery({ queryKey: crmKeys.comments(clientId), queryFn: () => listClientComments(clientId), enabled: shown('comments') });
  const reminders = useQuery({ queryKey: crmKeys.reminders(clientId), queryFn: () => listClientReminders(clientId), enabled: shown('reminders') });
  const prices = useQuery({ queryKey: crmKeys.prices(clientId), queryFn: () => listClientPrices(clientId), enabled: shown('prices') });
  const payments = useQuery({ queryKey: crmKeys.payments(clientId), queryFn: () => listClientPayments(clientId), enabled: shown('payments') });
  const orders = useQuery({ queryKey: crmKeys.orders(clientId), queryFn: () => listClientOrders(businessId, clientId), enabled: shown('orders') });
  const products = useQuery({
    queryKey: crmKeys.activeProducts(businessId),
    queryFn: () => listProducts(businessId, { activeOnly: true }),
    enabled: shown('prices'),
    staleTime: ACTIVE_PRODUCTS_FRESH_MS,
  });

  return {
    comments,
    reminders,
    prices,
    payments,
    orders,
    products,
    saveTags: useCrmWrite('counterparties', (tags: string[]) => updateClientTags(clientId, tags), ['crm.toast.tagsSaved', 'Tags saved']),
    addComment: useCrmWrite('client_comments', (body: string) => addClientComment({ clientId, businessId, body }), ['crm.toast.commentAdded', 'Comment added']),
    deleteComment: useCrmWrite('client_comments', deleteClientComment),
    addReminder: useCrmWrite('client_reminders', (input: { body: string; dueDate: string }) => addClientReminder({ clientId, businessId, ...input }), ['crm.toast.reminderAdded', 'Reminder added']),
    changeReminder: useCrmWrite('client_reminders', ({ id, changes }: { id: string; changes: ClientReminderChanges }) => updateClientReminder(id, changes)),
    deleteReminder: useCrmWrite('client_reminders', deleteClientReminder),
    setPrice: useCrmWrite('client_prices', (input: { productId: string; price: number }) => upsertClientPrice({ clientId, businessId, ...input }), ['crm.toast.priceSaved', 'Price saved']),
    deletePrice: useCrmWrite('client_prices', deleteClientPrice),
    addPayment: useCrmWrite('client_payments', (input: { amount: number; paidAt: string; note: string | null }) => addClientPayment({ clientId, businessId, ...input }), ['crm.toast.paymentAdded', 'Payment added']),
    deletePayment: useCrmWrite('client_payments', deleteClientPayment),
  };
}
