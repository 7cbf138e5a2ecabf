// Customer relations: the public face.
import type { Feature } from '@/app/featureContract';
import { clientSearch } from './clientSearch';

export const crmFeature: Feature = {
  id: 'crm',
  routes: [{ path: '/crm', screen: 'CrmPage', permission: 'crm.view' }],
  searchSources: [clientSearch],
};

export { listDueReminders, type DueReminder } from './listDueReminders';
