// The products a contract covers, with the agreed price and minimum quantity.
import { runInWriteScope } from '@/account/sync';
import { executeAll } from '@/db/batchedWrites';
import { getDb, type SqlValue } from '@/db/handle';
import { multiRowStatements, placeholders, rowChunks } from '@/db/sqlChunks';
import type { BatchStatement } from '@/db/types';
import { checkContractItems, requireText } from '../rules/supplyInput';
import type { SupplyContractItem, SupplyContractItemInput } from '../types';
import { assertContractExists } from './contracts';
import { ITEM_COLUMNS, toSupplyContractItem, type DbRow } from './rows';

// Items of active products only, by product name.
export async function listSupplyContractItems(contractId: string): Promise<SupplyContractItem[]> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT it.id, it.contract_id, it.product_id, it.agreed_price, it.min_qty, p.name AS product_name, p.sku, u.short_name AS unit_short_name
     FROM supply_contract_items it
     JOIN products p ON p.id = it.product_id AND p.is_active = 1
     LEFT JOIN units u ON u.id = p.unit_id
     WHERE it.contract_id = ?
     ORDER BY p.name ASC`,
    [contractId],
  );
  return rows.map(toSupplyContractItem);
}

export interface ReplaceItemsOptions {
  // Items of archived products that the list leaves out stay (an editor that shows active products only).
  keepArchived?: boolean;
}

// Makes the stored items equal to the list, as one batch: items of products left out are deleted, those of
// products already stored keep their id, the others are added.
export async function replaceSupplyContractItems(contractId: string, items: readonly SupplyContractItemInput[], options: ReplaceItemsOptions = {}): Promise<void> {
  requireText('contractId', contractId, 'Не указан договор');
  checkContractItems(items);
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await assertContractExists(tx, contractId);
    const stored = await tx.select<{ id: string; productId: string; archived: number }>(
      `SELECT it.id, it.product_id AS productId, COALESCE(p.is_active, 1) = 0 AS archived
       FROM supply_contract_items it LEFT JOIN products p ON p.id = it.product_id WHERE it.contract_id = ?`,
      [contractId],
    );
    const given = new Set(items.map((item) => item.productId));
    const storedIds = new Map(stored.map((row) => [row.productId, row.id]));
    const removed = stored.filter((row) => !given.has(row.productId) && !(options.keepArchived && row.archived));
    const rows = items.map((item): SqlValue[] => [storedIds.get(item.productId) ?? crypto.randomUUID(), contractId, item.productId, item.agreedPrice, item.minQty]);
    const statements: BatchStatement[] = rowChunks(removed, 1).map((chunk) => ({
      sql: `DELETE FROM supply_contract_items WHERE id IN ${placeholders(1, chunk.length)}`,
      values: chunk.map((row) => row.id),
    }));
    statements.push(
      ...multiRowStatements(
        `INSERT INTO supply_contract_items (${ITEM_COLUMNS.join(', ')})`,
        rows,
        'ON CONFLICT(id) DO UPDATE SET agreed_price = excluded.agreed_price, min_qty = excluded.min_qty',
      ),
    );
    await executeAll(tx, statements);
    for (const row of removed) held.delete('supply_contract_items', row.id);
    for (const row of rows) held.upsert('supply_contract_items', String(row[0]), Object.fromEntries(ITEM_COLUMNS.map((column, i) => [column, row[i]])));
  });
}
