// Reminders on a client.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb, type SqlValue } from '@/db/handle';
import type { ClientReminder, ClientReminderChanges, NewClientReminder } from '../types';
import { requiredDate, requiredText } from './clientInput';
import { CLIENT_REMINDER_COLUMNS, toClientReminder, type ClientReminderRow } from './rows';
import { deleteClientRow } from './deleteClientRow';
import { storedRow } from './storedRows';

export async function listClientReminders(clientId: string): Promise<ClientReminder[]> {
  const db = await getDb();
  const rows = await db.select<ClientReminderRow>(
    `SELECT ${CLIENT_REMINDER_COLUMNS} FROM client_reminders WHERE client_id = ? ORDER BY is_done ASC, due_date ASC`,
    [clientId],
  );
  return rows.map(toClientReminder);
}

export async function addClientReminder(input: NewClientReminder): Promise<string> {
  const body = requiredText('body', input.body, 'A reminder needs a text');
  const dueDate = requiredDate('dueDate', input.dueDate, 'The due date is not a date');
  const id = crypto.randomUUID();
  const now = nowIso();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(
      'INSERT INTO client_reminders (id, client_id, business_id, body, due_date, is_done, created_at, updated_at) VALUES (?, ?, ?, ?, ?, 0, ?, ?)',
      [id, input.clientId, input.businessId, body, dueDate, now, now],
    );
    const row = await storedRow(tx, 'client_reminders', id);
    if (row) held.upsert('client_reminders', id, row);
  });
  return id;
}

// Sets only the given fields, each from this fixed list of columns; with none given nothing is written.
export async function updateClientReminder(id: string, changes: ClientReminderChanges): Promise<void> {
  const sets: string[] = [];
  const values: SqlValue[] = [];
  if (changes.body !== undefined) {
    sets.push('body = ?');
    values.push(requiredText('body', changes.body, 'A reminder needs a text'));
  }
  if (changes.dueDate !== undefined) {
    sets.push('due_date = ?');
    values.push(requiredDate('dueDate', changes.dueDate, 'The due date is not a date'));
  }
  if (changes.isDone !== undefined) {
    sets.push('is_done = ?');
    values.push(changes.isDone ? 1 : 0);
  }
  if (sets.length === 0) return;
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`UPDATE client_reminders SET ${sets.join(', ')}, updated_at = ? WHERE id = ?`, [...values, nowIso(), id]);
    const row = await storedRow(tx, 'client_reminders', id);
    if (row) held.upsert('client_reminders', id, row);
  });
}

export function deleteClientReminder(id: string): Promise<void> {
  return deleteClientRow('client_reminders', id);
}
