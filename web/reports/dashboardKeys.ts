// The dashboard's query families; its figures draw on every table, so any change makes them stale.
export const DASHBOARD_KEY_PREFIXES = [
  'dashboard-stats',
  'dashboard-period',
  'dashboard-recent',
  'dashboard-top',
  'dashboard-crm-debt',
] as const;
