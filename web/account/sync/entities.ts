import { SYNCED_TABLES } from '@/db/tables';

// The synced tables, parents first.
export const SYNC_ENTITY_ORDER = SYNCED_TABLES;

export type SyncEntity = (typeof SYNC_ENTITY_ORDER)[number];

// Tables a received operation may write: the synced ones and the business's own two.
export const APPLICABLE_ENTITIES: ReadonlySet<string> = new Set<string>([
  ...SYNC_ENTITY_ORDER,
  'businesses',
  'business_settings',
]);

export function isSyncEntity(name: string): name is SyncEntity {
  return (SYNC_ENTITY_ORDER as readonly string[]).includes(name);
}
