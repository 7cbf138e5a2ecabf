// Customer relations: the public face.
import { lazy } from 'react';
import { loadedOnSearch, type Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export const crmFeature: Feature = {
  id: 'crm',
  routes: [{ path: '/crm', screen: 'CrmPage', permission: 'crm.view' }],
  screens: { CrmPage: lazyWithTexts(() => import('./screens/CrmPage')) },
  searchSources: [{ order: 4, table: 'counterparties', search: loadedOnSearch(() => import('./repositories/clientSearch').then((m) => m.searchClients)) }],
  dashboardCards: [
    {
      widget: 'debts',
      order: 70,
      module: 'crm',
      label: { key: 'dashboard.widgets.debts', fallback: 'Debts' },
      Card: lazy(() => import('./screens/cards/ClientDebtCard')),
    },
  ],
  // The client list's figures come from documents, payments, reminders and comments; a client's tabs from
  // their own tables.
  invalidation: [
    {
      tables: ['counterparties', 'stock_operations', 'stock_operation_items', 'client_payments', 'client_reminders', 'client_comments'],
      keys: ['crm_clients'],
    },
    { tables: ['client_comments'], keys: ['crm_comments'] },
    { tables: ['client_reminders'], keys: ['crm_reminders'] },
    { tables: ['client_prices', 'products', 'units'], keys: ['crm_prices'] },
    { tables: ['client_payments'], keys: ['crm_payments'] },
    { tables: ['stock_operations', 'stock_operation_items', 'warehouses'], keys: ['crm_orders'] },
  ],
};

export { listDueReminders, type DueReminder } from './repositories/dueReminders';
