// A comment, reminder or payment deleted by id; the delete is queued even when no row was there, so a row
// another device still holds goes too.
import { runInWriteScope } from '@/account/sync';

export async function deleteClientRow(table: 'client_comments' | 'client_reminders' | 'client_payments', id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`DELETE FROM ${table} WHERE id = ?`, [id]);
    held.delete(table, id);
  });
}
