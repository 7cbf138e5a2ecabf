// The one writer of the current business's row; the table reaches other devices only from the server.
import { getDb } from './handle';
import type { DbHandle } from './types';

export interface BusinessRecord {
  id: string;
  name: string;
  type: string;
  currency: string;
  timezone: string;
  address?: string | null;
  createdAt: string;
  updatedAt: string;
}

export async function upsertBusiness(business: BusinessRecord, tx?: DbHandle): Promise<void> {
  const db = tx ?? (await getDb());
  await db.execute(
    `INSERT INTO businesses (id, name, type, currency, timezone, address, created_at, updated_at)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT(id) DO UPDATE SET
       name = excluded.name, type = excluded.type, currency = excluded.currency, timezone = excluded.timezone,
       address = excluded.address, updated_at = excluded.updated_at`,
    [
      business.id,
      business.name,
      business.type,
      business.currency,
      business.timezone,
      business.address ?? null,
      business.createdAt,
      business.updatedAt,
    ],
  );
}
