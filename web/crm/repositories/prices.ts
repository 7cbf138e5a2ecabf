// Individual prices: one row per client and product; sync knows a price by the two ids joined.
import { compositeEntityId, nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { ClientPrice, ClientPriceInput } from '../types';
import { requiredPrice } from './clientInput';
import { CLIENT_PRICE_COLUMNS, type ClientPriceRow } from './rows';
import type { StoredRow } from './storedRows';

export const CLIENT_PRICE_NOT_FOUND = 'Client price not found';

export async function listClientPrices(clientId: string): Promise<ClientPrice[]> {
  const db = await getDb();
  return db.select<ClientPriceRow>(
    `SELECT ${CLIENT_PRICE_COLUMNS}, p.name AS productName, p.sku, u.short_name AS unitShortName FROM client_prices cp JOIN products p ON p.id = cp.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE cp.client_id = ? AND p.is_active = 1 ORDER BY p.name ASC`,
    [clientId],
  );
}

// A product that already has a price keeps the row's id and creation time.
export async function upsertClientPrice(input: ClientPriceInput): Promise<void> {
  const price = requiredPrice('price', input.price, 'The price must be a number of at least 0');
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(
      'INSERT INTO client_prices (id, client_id, business_id, product_id, price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(client_id, product_id) DO UPDATE SET price = excluded.price, updated_at = excluded.updated_at',
      [crypto.randomUUID(), input.clientId, input.businessId, input.productId, price, now, now],
    );
    const [row] = await tx.select<StoredRow>('SELECT * FROM client_prices WHERE client_id = ? AND product_id = ?', [input.clientId, input.productId]);
    if (!row) throw new Error(CLIENT_PRICE_NOT_FOUND);
    held.upsert('client_prices', compositeEntityId(input.clientId, input.productId), row);
  });
}

// Queues the delete only when the row was there: the key sync knows it by comes from the row.
export async function deleteClientPrice(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const [row] = await tx.select<{ client_id: string; product_id: string }>('SELECT client_id, product_id FROM client_prices WHERE id = ?', [id]);
    if (!row) return;
    await tx.execute('DELETE FROM client_prices WHERE id = ?', [id]);
    held.delete('client_prices', compositeEntityId(row.client_id, row.product_id));
  });
}
