// Query keys of the client records; the first element names the family, scoped by business or client.
export const crmKeys = {
  clients: (businessId: string) => ['crm_clients', businessId] as const,
  comments: (clientId: string) => ['crm_comments', clientId] as const,
  reminders: (clientId: string) => ['crm_reminders', clientId] as const,
  prices: (clientId: string) => ['crm_prices', clientId] as const,
  payments: (clientId: string) => ['crm_payments', clientId] as const,
  orders: (clientId: string) => ['crm_orders', clientId] as const,
  activeProducts: (businessId: string) => ['products', businessId, 'active'] as const,
};

