// Query keys of the settings screen: the team's live on the server, the backups in this device's store.
export const settingsKeys = {
  members: () => ['members'] as const,
  roles: () => ['roles'] as const,
  permissionCatalog: () => ['roles', 'catalog'] as const,
  warehouses: (businessId: string) => ['warehouses', businessId] as const,
  backups: () => ['local-backups'] as const,
};
