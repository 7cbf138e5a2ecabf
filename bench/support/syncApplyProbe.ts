// Entry of the sync-apply benchmark's page builds (Chromium, and the script sent into the shell's page).
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { applyRound, businessRow, referencePhases, schemaStatements } from './syncWork';

const syncApplyBench = {
  // Migrated (a no-op where the app's start-up did it), the business present; answers the schema.
  async prepare(): Promise<{ schema: string[]; persistent: boolean }> {
    await runMigrations();
    const db = await getDb();
    await db.execute(businessRow);
    return { schema: await schemaStatements(), persistent: db.persistent };
  },
  applyRound,
  referencePhases,
};

declare global {
  interface Window {
    syncApplyBench?: typeof syncApplyBench;
  }
}

window.syncApplyBench = syncApplyBench;
