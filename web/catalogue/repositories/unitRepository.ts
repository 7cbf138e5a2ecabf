import { getDb } from '@/db/handle';
import type { Unit } from '../rules/unitLabels';

export async function listUnits(): Promise<Unit[]> {
  const db = await getDb();
  return db.select<Unit>('SELECT id, name, short_name AS shortName FROM units ORDER BY name');
}
