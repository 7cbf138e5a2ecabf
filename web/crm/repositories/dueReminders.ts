import { getDb } from '@/db/handle';
import { toLocalIsoDate } from '@/i18n';

export interface DueReminder {
  id: string;
  clientId: string;
  clientName: string;
  body: string;
  dueDate: string;
  overdue: boolean;
}

interface ReminderRow extends Omit<DueReminder, 'overdue' | 'clientName'> {
  clientName: string | null;
  overdue: number;
}

// Open reminders due on `today` (the local date) or earlier; those before it are overdue.
export async function listDueReminders(businessId: string, today: string = toLocalIsoDate()): Promise<DueReminder[]> {
  const db = await getDb();
  const rows = await db.select<ReminderRow>(
    'SELECT r.id, r.client_id AS clientId, cp.name AS clientName, r.body, r.due_date AS dueDate, CASE WHEN r.due_date < ? THEN 1 ELSE 0 END AS overdue FROM client_reminders r LEFT JOIN counterparties cp ON cp.id = r.client_id WHERE r.business_id = ? AND r.is_done = 0 AND r.due_date <= ? ORDER BY r.due_date ASC',
    [today, businessId, today],
  );
  return rows.map((row) => ({ ...row, clientName: row.clientName ?? '—', overdue: row.overdue === 1 }));
}
