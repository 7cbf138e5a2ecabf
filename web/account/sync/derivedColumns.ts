import type { DerivedColumns } from '@/app/featureContract';
import type { DbHandle } from '@/db/types';

let provided: readonly DerivedColumns[] = [];

// The features' derived columns, given once at start.
export function provideDerivedColumns(list: readonly DerivedColumns[]): void {
  provided = list;
}

// Fills the derived columns of these tables in the caller's transaction; a failure leaves them missing (start-up
// fills them) and is logged.
export async function fillDerivedColumns(tx: DbHandle, tables: ReadonlySet<string>): Promise<void> {
  for (const derived of provided) {
    if (!tables.has(derived.table)) continue;
    try {
      await derived.fill(tx);
    } catch (error) {
      console.warn(`[sync] filling the derived columns of ${derived.table} failed:`, error);
    }
  }
}

// At start-up: rows written by other programs (or before the columns existed); a failure is logged and
// start-up goes on.
export async function fillAllDerivedColumns(db: DbHandle): Promise<void> {
  for (const derived of provided) {
    try {
      await derived.fill(db);
    } catch (error) {
      console.warn(`[start-up] filling the derived columns of ${derived.table} failed:`, error);
    }
  }
}
