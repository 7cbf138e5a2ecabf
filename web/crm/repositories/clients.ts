// The client list with its figures, and the tags kept on the client's counterparty row.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import { toLocalIsoDate } from '@/i18n';
import type { CrmClient } from '../types';
import { toCrmClient, type CrmClientRow } from './rows';
import { storedRow } from './storedRows';

// One statement: each figure is a grouped sub-query joined by client id. Reminders are overdue when open and
// due before `today`, the local date (SQLite's date('now') is the UTC one).
const CLIENT_LIST_SQL = `SELECT c.id, c.business_id AS businessId, c.name, c.phone, c.email, c.note, c.tags,
  c.created_at AS createdAt, c.updated_at AS updatedAt,
  COALESCE(bought.total, 0) AS totalPurchases, COALESCE(paid.total, 0) AS totalPaid,
  COALESCE(overdue.n, 0) AS overdueReminders, COALESCE(comments.n, 0) AS commentCount
FROM counterparties c
LEFT JOIN (SELECT o.counterparty_id AS client_id, ROUND(SUM(i.qty * i.price), 2) AS total
  FROM stock_operations o JOIN stock_operation_items i ON i.operation_id = o.id
  WHERE o.business_id = ? AND o.type = 'out' AND o.counterparty_id IS NOT NULL GROUP BY o.counterparty_id) bought ON bought.client_id = c.id
LEFT JOIN (SELECT client_id, ROUND(SUM(amount), 2) AS total FROM client_payments WHERE business_id = ? GROUP BY client_id) paid ON paid.client_id = c.id
LEFT JOIN (SELECT client_id, COUNT(*) AS n FROM client_reminders WHERE business_id = ? AND is_done = 0 AND due_date < ? GROUP BY client_id) overdue ON overdue.client_id = c.id
LEFT JOIN (SELECT client_id, COUNT(*) AS n FROM client_comments WHERE business_id = ? GROUP BY client_id) comments ON comments.client_id = c.id
WHERE c.business_id = ? AND c.kind = 'client'
ORDER BY c.name`;

export async function listCrmClients(businessId: string, today: string = toLocalIsoDate()): Promise<CrmClient[]> {
  const db = await getDb();
  const rows = await db.select<CrmClientRow>(CLIENT_LIST_SQL, [businessId, businessId, businessId, today, businessId, businessId]);
  return rows.map(toCrmClient);
}

// Replaces the client's tags (trimmed, blanks and repeats dropped) and queues its whole row.
export async function updateClientTags(clientId: string, tags: readonly string[]): Promise<void> {
  const kept = [...new Set(tags.map((tag) => tag.trim()).filter(Boolean))];
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute("UPDATE counterparties SET tags = ?, updated_at = ? WHERE id = ? AND kind = 'client'", [JSON.stringify(kept), nowIso(), clientId]);
    const row = await storedRow(tx, 'counterparties', clientId);
    if (row && row.kind === 'client') held.upsert('counterparties', clientId, row);
  });
}
