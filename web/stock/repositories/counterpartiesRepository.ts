// Suppliers and buyers named by stock documents, supply contracts and the client records.
import { nowIso, runInWriteScope } from '@/account/sync';
import type { Counterparty, CounterpartyFields, CounterpartyKind, NewCounterparty } from '../types';
import { getDb, type SqlValue } from '@/db/handle';

const COLUMNS = 'id, business_id AS businessId, kind, name, phone, email, note, created_at AS createdAt, updated_at AS updatedAt';

export async function listCounterparties(businessId: string, kind?: CounterpartyKind): Promise<Counterparty[]> {
  const db = await getDb();
  if (kind) return db.select<Counterparty>(`SELECT ${COLUMNS} FROM counterparties WHERE business_id = ? AND kind = ? ORDER BY name`, [businessId, kind]);
  return db.select<Counterparty>(`SELECT ${COLUMNS} FROM counterparties WHERE business_id = ? ORDER BY name`, [businessId]);
}

function requiredName(name: string): string {
  const trimmed = name.trim();
  if (!trimmed) throw new Error('A counterparty needs a name');
  return trimmed;
}

export async function createCounterparty(input: NewCounterparty): Promise<string> {
  const now = nowIso();
  const counterparty: Counterparty = {
    id: crypto.randomUUID(),
    businessId: input.businessId,
    kind: input.kind,
    name: requiredName(input.name),
    phone: input.phone ?? null,
    email: input.email ?? null,
    note: input.note ?? null,
    createdAt: now,
    updatedAt: now,
  };
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(
      'INSERT INTO counterparties (id, business_id, kind, name, phone, email, note, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)',
      [counterparty.id, counterparty.businessId, counterparty.kind, counterparty.name, counterparty.phone, counterparty.email, counterparty.note, now, now],
    );
    held.upsert('counterparties', counterparty.id, { ...counterparty });
  });
  return counterparty.id;
}

// Kind and business never change; with no field given nothing is written.
export async function updateCounterparty(id: string, changes: Partial<CounterpartyFields>): Promise<void> {
  const sets: string[] = [];
  const values: SqlValue[] = [];
  if (changes.name !== undefined) {
    sets.push('name = ?');
    values.push(requiredName(changes.name));
  }
  for (const column of ['phone', 'email', 'note'] as const) {
    if (changes[column] === undefined) continue;
    sets.push(`${column} = ?`);
    values.push(changes[column]);
  }
  if (sets.length === 0) return;
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`UPDATE counterparties SET ${sets.join(', ')}, updated_at = ? WHERE id = ?`, [...values, nowIso(), id]);
    const [row] = await tx.select<Counterparty>(`SELECT ${COLUMNS} FROM counterparties WHERE id = ?`, [id]);
    if (row) held.upsert('counterparties', row.id, { ...row });
  });
}

// The client's comments, reminders, prices and payments go with it (the database cascades them); a supply
// contract that still names it makes the delete fail.
export async function deleteCounterparty(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('DELETE FROM counterparties WHERE id = ?', [id]);
    held.delete('counterparties', id);
  });
}
