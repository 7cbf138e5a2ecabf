import { apiClient } from '@/account/api/apiClient';
import { fillAllDerivedColumns, openOutbox, readPendingCount } from '@/account/sync';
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

// The first screen's reads go first: the rest of the start-up (repairs, counts, the modules' rows) waits this long
// after the database is ready, and the automatic backup (a read of every table) this long.
export const START_UP_REST_DELAY_MS = 1_000;
export const AUTO_BACKUP_DELAY_MS = 30_000;

let started: Promise<void> | null = null;

// Once per page, also when the error boundary remounts the tree.
export function startDatabaseOnce(): Promise<void> {
  started ??= startDatabase();
  return started;
}

const later = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

// Opens and migrates the database and marks it ready whatever happens; then, once the first screen has read,
// brings the stored business's rows and modules up to date. Resolves when all of it is done.
export async function startDatabase(): Promise<void> {
  const { setDbReady, setSettled } = useDbReadyStore.getState();
  setDbReady(false);
  setSettled(false);
  let opened = false;
  try {
    await runMigrations();
    await openOutbox();
    const db = await getDb();
    keepStorageOnceABusinessExists(db);
    const business = useBusinessStore.getState().business;
    if (business) {
      // Issued before anything can write (a transaction waits for the statements issued before it); no read waits
      // for it.
      upsertBusiness(business, db).catch((error: unknown) => console.warn('[start-up] writing the business row failed:', error));
      setTimeout(() => runAutoBackupIfDue().catch((error: unknown) => console.warn('Automatic backup failed:', error)), AUTO_BACKUP_DELAY_MS);
    }
    opened = true;
  } catch (error) {
    console.error('Migration failed:', error);
  }
  setDbReady(true);
  try {
    if (opened) {
      await later(START_UP_REST_DELAY_MS);
      await finishStartUp();
    }
  } finally {
    setSettled(true);
  }
}

// What no screen needs before its first read, for the business stored now (a sign-in since may have changed it).
async function finishStartUp(): Promise<void> {
  await logged('counting the outbox', readPendingCount);
  await logged('filling the derived columns', async () => {
    await fillAllDerivedColumns(await getDb());
  });
  const business = useBusinessStore.getState().business;
  if (!business) return;
  await logged('repairing the category links', () => clearOrphanCategoryLinks(business.id));
  await logged('loading the modules', () => loadModules(business.id));
}

// A failing step is logged; the next still runs.
async function logged(step: string, run: () => Promise<void>): Promise<void> {
  try {
    await run();
  } catch (error) {
    console.warn(`[start-up] ${step} failed:`, error);
  }
}

async function loadModules(businessId: string): Promise<void> {
  const modules = await loadEnabledModules(businessId);
  if (modules.length > 0) useModulesStore.getState().setFromDb(businessId, modules);
  await loadServerModules(businessId);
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
