// Delivered, paid and the debt of each active contract, with its overdue deliveries.
import { getDb } from '@/db/handle';
import { toLocalIsoDate } from '@/i18n';
import type { SupplyDebtRow } from '../types';
import { DELIVERED_SQL, PAID_SQL } from './amounts';
import { toSupplyDebtRow, type DbRow } from './rows';

// Overdue: still planned for a day before the local day of `now`. Largest debt first.
export async function getSupplyDebtSummary(businessId: string, now: Date = new Date()): Promise<SupplyDebtRow[]> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT contract_id, contract_name, counterparty_id, counterparty_name, total_delivered, total_paid,
       ROUND(total_delivered - total_paid, 2) AS debt, overdue_count
     FROM (SELECT c.id AS contract_id, c.name AS contract_name, c.counterparty_id, cp.name AS counterparty_name, c.created_at,
             ${DELIVERED_SQL} AS total_delivered, ${PAID_SQL} AS total_paid,
             (SELECT COUNT(*) FROM supply_schedules s WHERE s.contract_id = c.id AND s.status = 'planned' AND s.planned_date < ?) AS overdue_count
           FROM supply_contracts c JOIN counterparties cp ON cp.id = c.counterparty_id
           WHERE c.business_id = ? AND c.status = 'active')
     ORDER BY debt DESC, created_at DESC`,
    [toLocalIsoDate(now), businessId],
  );
  return rows.map(toSupplyDebtRow);
}
