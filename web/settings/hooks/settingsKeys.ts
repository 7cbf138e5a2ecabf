// Query keys of the settings screen: the team's live on the server, the packaging lists locally.
export const settingsKeys = {
  members: () => ['members'] as const,
  roles: () => ['roles'] as const,
  permissionCatalog: () => ['roles', 'catalog'] as const,
  warehouses: (businessId: string) => ['warehouses', businessId] as const,
  packagingEnabled: (businessId: string) => ['business-packaging', businessId] as const,
  packagingUnits: (businessId: string) => ['business-packaging-units', businessId] as const,
  backups: () => ['local-backups'] as const,
};
