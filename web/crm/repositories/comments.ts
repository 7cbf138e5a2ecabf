// Comments on a client.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { ClientComment, NewClientComment } from '../types';
import { requiredText } from './clientInput';
import { CLIENT_COMMENT_COLUMNS, type ClientCommentRow } from './rows';
import { deleteClientRow } from './deleteClientRow';
import { storedRow } from './storedRows';

export async function listClientComments(clientId: string): Promise<ClientComment[]> {
  const db = await getDb();
  return db.select<ClientCommentRow>(`SELECT ${CLIENT_COMMENT_COLUMNS} FROM client_comments WHERE client_id = ? ORDER BY created_at DESC`, [clientId]);
}

export async function addClientComment(input: NewClientComment): Promise<string> {
  const body = requiredText('body', input.body, 'A comment needs a text');
  const id = crypto.randomUUID();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('INSERT INTO client_comments (id, client_id, business_id, body, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?)', [
      id,
      input.clientId,
      input.businessId,
      body,
      input.createdBy || 'owner',
      nowIso(),
    ]);
    const row = await storedRow(tx, 'client_comments', id);
    if (row) held.upsert('client_comments', id, row);
  });
  return id;
}

export function deleteClientComment(id: string): Promise<void> {
  return deleteClientRow('client_comments', id);
}
