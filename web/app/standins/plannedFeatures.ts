import type { Feature } from '@/app/featureContract';

// Routes of features whose folder is not written yet; each moves into its feature's index.ts with the folder.
export const PLANNED_FEATURES: readonly Feature[] = [
  { id: 'billiard', routes: [{ path: '/billiard', screen: 'BilliardPage', permission: 'billiard.view' }] },
];
