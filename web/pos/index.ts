// The point of sale's public face.
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export const PosPage = lazyWithTexts(() => import('./screens/PosPage'));

export const posFeature: Feature = {
  id: 'pos',
  routes: [{ path: '/pos', screen: 'PosPage', permission: 'pos.view' }],
  screens: { PosPage },
  invalidation: [
    { tables: ['pos_sessions'], keys: ['pos_session_open', 'pos_report'] },
    { tables: ['pos_receipts', 'pos_receipt_items'], keys: ['pos_report', 'pos_receipt_detail'] },
    { tables: ['products', 'stock_levels'], keys: ['pos_products'] },
  ],
};
export { getPosTodaySummary } from './repositories/reports';
export type * from './types';
