// Payments received from a client.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb } from '@/db/handle';
import type { ClientPayment, NewClientPayment } from '../types';
import { requiredAmount, requiredDate } from './clientInput';
import { CLIENT_PAYMENT_COLUMNS, toClientPayment } from './rows';
import { deleteClientRow } from './deleteClientRow';
import { storedRow } from './storedRows';

export async function listClientPayments(clientId: string): Promise<ClientPayment[]> {
  const db = await getDb();
  const rows = await db.select<ClientPayment>(`SELECT ${CLIENT_PAYMENT_COLUMNS} FROM client_payments WHERE client_id = ? ORDER BY paid_at DESC, created_at DESC`, [clientId]);
  return rows.map(toClientPayment);
}

export async function addClientPayment(input: NewClientPayment): Promise<string> {
  const amount = requiredAmount('amount', input.amount, 'The amount must be a number above 0');
  const paidAt = requiredDate('paidAt', input.paidAt, 'The payment date is not a date');
  const id = crypto.randomUUID();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, note, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)', [
      id,
      input.clientId,
      input.businessId,
      amount,
      paidAt,
      input.note?.trim() || null,
      nowIso(),
    ]);
    const row = await storedRow(tx, 'client_payments', id);
    if (row) held.upsert('client_payments', id, row);
  });
  return id;
}

export function deleteClientPayment(id: string): Promise<void> {
  return deleteClientRow('client_payments', id);
}
