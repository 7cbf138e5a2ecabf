// Query keys of the billiard screens. The first four are named after their tables; the dashboard's figures
// are made stale by the rule the feature declares.
export const billiardKeys = {
  tables: (businessId: string) => ['billiard_tables', businessId] as const,
  tariffs: (businessId: string) => ['billiard_tariffs', businessId] as const,
  sessions: (businessId: string) => ['billiard_sessions', businessId] as const,
  reservations: (businessId: string) => ['billiard_reservations', businessId] as const,
  dashboard: (businessId: string) => ['billiard_dashboard', businessId] as const,
  reportDaily: (businessId: string, days: number) => ['report-billiard-daily', businessId, days] as const,
  reportTables: (businessId: string, days: number) => ['report-billiard-tables', businessId, days] as const,
};

export const BILLIARD_TABLES = ['billiard_tables', 'billiard_tariffs', 'billiard_sessions', 'billiard_reservations'] as const;

// A session's start or end changes these: the income record is a finance row.
export const SESSION_TABLES = ['billiard_sessions', 'billiard_tables', 'finance_transactions'] as const;
