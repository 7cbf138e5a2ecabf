import { apiClient } from '@/account/api/apiClient';
import { fillAllDerivedColumns, openOutbox } from '@/account/sync';
import { loadEnabledModules } from '@/app/businessSettings/businessSettings';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { clearOrphanCategoryLinks } from '@/catalogue';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { upsertBusiness } from '@/db/business';
import { getDb } from '@/db/handle';
import { runAutoBackupIfDue } from '@/db/backup/snapshots';
import { runMigrations } from '@/db/migrations/runner';
import { keepStorageOnceABusinessExists } from './persistentStorage';

// The first screens a user opens read first: the automatic backup (a read of every table) waits this long.
export const AUTO_BACKUP_DELAY_MS = 30_000;

let started: Promise<void> | null = null;

// Once per page, also when the error boundary remounts the tree.
export function startDatabaseOnce(): Promise<void> {
  started ??= startDatabase();
  return started;
}

// Opens and migrates the database, brings the stored business's row and modules up to date, and marks the
// database ready whatever happens.
export async function startDatabase(): Promise<void> {
  const { setDbReady } = useDbReadyStore.getState();
  setDbReady(false);
  try {
    await runMigrations();
    await openOutbox();
    const db = await getDb();
    await fillAllDerivedColumns(db);
    keepStorageOnceABusinessExists(db);
    const business = useBusinessStore.getState().business;
    if (business) {
      await upsertBusiness(business);
      await clearOrphanCategoryLinks(business.id);
      const modules = await loadEnabledModules(business.id);
      if (modules.length > 0) useModulesStore.getState().setFromDb(business.id, modules);
      await loadServerModules(business.id);
      setTimeout(() => runAutoBackupIfDue().catch((error: unknown) => console.warn('Automatic backup failed:', error)), AUTO_BACKUP_DELAY_MS);
    }
  } catch (error) {
    console.error('Migration failed:', error);
  }
  setDbReady(true);
}

// The server's list wins while signed in and online (also an empty one); any failure keeps the local list.
async function loadServerModules(businessId: string): Promise<void> {
  if (!useAuthStore.getState().isAuthenticated() || navigator.onLine === false) return;
  try {
    const { data } = await apiClient.get<{ modules?: unknown }>('/businesses/me/modules');
    const modules = Array.isArray(data?.modules) ? (data.modules.filter((id) => typeof id === 'string') as ModuleId[]) : [];
    useModulesStore.getState().setFromDb(businessId, modules);
  } catch {
    // the local list stays
  }
}
