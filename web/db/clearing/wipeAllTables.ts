// Empties the business tables of every business without telling anyone (sign-in to another business,
// account deletion). The business rows, their settings, the units and the tax tables stay.
import { getDb } from '../handle';
import { isMissingTable, sqlErrorMessage } from '../sqlErrors';
import { WIPED_TABLES } from '../tables';

export const WIPE_TABLES: readonly string[] = WIPED_TABLES;

// Every table is tried; a missing one is skipped, any other failure is reported once all were tried.
export async function wipeAllTables(): Promise<void> {
  const db = await getDb();
  const failures = await db.transaction(
    async (tx) => {
      const errors = await tx.batchEach(WIPE_TABLES.map((table) => ({ sql: `DELETE FROM ${table}` })));
      return WIPE_TABLES.flatMap((table, index) => {
        const error = errors[index];
        return error && !isMissingTable(error) ? [`${table} (${sqlErrorMessage(error)})`] : [];
      });
    },
    { foreignKeys: false },
  );
  if (failures.length > 0) throw new Error(`Could not empty ${failures.join(', ')}`);
}
