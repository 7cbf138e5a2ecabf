// The data section's actions over the local database and the backup store.
import { useAuthStore } from '@/account/session/useAuthStore';
import { loadEnabledModules } from '@/app/businessSettings/businessSettings';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { clearDatabase } from '@/db/clearing/clearDatabase';
import { importBackupFile, restoreBackupSnapshot } from '@/db/backup';
import { translate } from '@/i18n';

// Any kept session counts: the next start's reconciliation with the server would silently remove the
// restored rows the server does not have.
export function hasAccountSession(): boolean {
  const { accessToken, refreshToken } = useAuthStore.getState();
  return accessToken !== null || refreshToken !== null;
}

function refuseWhileSignedIn(): void {
  if (hasAccountSession()) {
    throw new Error(
      translate(
        'settings.data.restoreSignedIn',
        'Sign out before restoring: the server does not have the restored data, and the next sync would remove it again.',
      ),
    );
  }
}

// The modules come from the restored business's settings row.
async function reloadModules(): Promise<void> {
  const businessId = useBusinessStore.getState().business?.id;
  if (businessId) useModulesStore.getState().setFromDb(businessId, await loadEnabledModules(businessId));
}

export async function restoreSnapshot(id: string): Promise<void> {
  refuseWhileSignedIn();
  await restoreBackupSnapshot(id);
  await reloadModules();
}

export async function importBackup(file: Pick<Blob, 'text'>): Promise<void> {
  refuseWhileSignedIn();
  await importBackupFile(file);
  await reloadModules();
}

// While signed in the deletes are queued for the server and every device of the business.
export async function clearCurrentBusiness(): Promise<void> {
  const businessId = useBusinessStore.getState().business?.id;
  if (!businessId) throw new Error('No business is stored');
  await clearDatabase(businessId);
}
