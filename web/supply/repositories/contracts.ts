// Supply contracts: the list with each contract's figures, and the writes of a contract.
import { nowIso, runInWriteScope } from '@/account/sync';
import { executeAll } from '@/db/batchedWrites';
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import { placeholders } from '@/db/sqlChunks';
import { checkContractPatch, checkNewContract, refuse } from '../rules/supplyInput';
import type { NewSupplyContract, SupplyContractPatch, SupplyContractSummary } from '../types';
import { DELIVERED_SQL, ITEMS_COUNT_SQL, PAID_SQL } from './amounts';
import { columnsOf, CONTRACT_COLUMNS, storedRow, toSupplyContractSummary, type DbRow } from './rows';

// Text order of the status puts "active" before "ended" before "paused".
export async function listSupplyContracts(businessId: string): Promise<SupplyContractSummary[]> {
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT *, ROUND(total_delivered - total_paid, 2) AS debt
     FROM (SELECT ${columnsOf('c', CONTRACT_COLUMNS)}, cp.name AS counterparty_name, ${ITEMS_COUNT_SQL} AS items_count,
             ${PAID_SQL} AS total_paid, ${DELIVERED_SQL} AS total_delivered
           FROM supply_contracts c JOIN counterparties cp ON cp.id = c.counterparty_id
           WHERE c.business_id = ?)
     ORDER BY status ASC, created_at DESC`,
    [businessId],
  );
  return rows.map(toSupplyContractSummary);
}

async function readContractRow(tx: DbHandle, id: string): Promise<DbRow | undefined> {
  const [row] = await tx.select<DbRow>(`SELECT ${CONTRACT_COLUMNS.join(', ')} FROM supply_contracts WHERE id = ?`, [id]);
  return row;
}

export async function assertContractExists(tx: DbHandle, id: string): Promise<void> {
  if (!(await readContractRow(tx, id))) refuse('contractId', 'Договор не найден');
}

async function assertCounterpartyOfBusiness(tx: DbHandle, counterpartyId: string, businessId: string): Promise<void> {
  const [row] = await tx.select('SELECT 1 AS found FROM counterparties WHERE id = ? AND business_id = ?', [counterpartyId, businessId]);
  if (!row) refuse('counterpartyId', 'Контрагент не найден');
}

export async function createSupplyContract(input: NewSupplyContract): Promise<string> {
  checkNewContract(input);
  return runInWriteScope(undefined, async ({ tx, held }) => {
    await assertCounterpartyOfBusiness(tx, input.counterpartyId, input.businessId);
    const now = nowIso();
    const row: Record<string, SqlValue> = {
      id: crypto.randomUUID(),
      business_id: input.businessId,
      counterparty_id: input.counterpartyId,
      name: input.name,
      status: input.status,
      payment_terms_days: input.paymentTermsDays,
      note: input.note ?? null,
      created_at: now,
      updated_at: now,
    };
    await tx.execute(`INSERT INTO supply_contracts (${CONTRACT_COLUMNS.join(', ')}) VALUES ${placeholders(1, CONTRACT_COLUMNS.length)}`, CONTRACT_COLUMNS.map((column) => row[column]));
    held.upsert('supply_contracts', String(row.id), { ...row });
    return String(row.id);
  });
}

// Changes only the fields present; the whole row as read back goes to sync.
export async function updateSupplyContract(id: string, patch: SupplyContractPatch): Promise<void> {
  checkContractPatch(patch);
  const changes: [string, SqlValue][] = [];
  if (patch.name !== undefined) changes.push(['name', patch.name.trim()]);
  if (patch.status !== undefined) changes.push(['status', patch.status]);
  if (patch.counterpartyId !== undefined) changes.push(['counterparty_id', patch.counterpartyId]);
  if (patch.paymentTermsDays !== undefined) changes.push(['payment_terms_days', patch.paymentTermsDays]);
  if (patch.note !== undefined) changes.push(['note', patch.note]);
  if (changes.length === 0) return;
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const current = await readContractRow(tx, id);
    if (!current) refuse('id', 'Договор не найден');
    if (patch.counterpartyId !== undefined) await assertCounterpartyOfBusiness(tx, patch.counterpartyId, String(current.business_id));
    changes.push(['updated_at', nowIso()]);
    await tx.execute(`UPDATE supply_contracts SET ${changes.map(([column]) => `${column} = ?`).join(', ')} WHERE id = ?`, [...changes.map(([, value]) => value), id]);
    const row = await readContractRow(tx, id);
    if (row) held.upsert('supply_contracts', id, storedRow(row, CONTRACT_COLUMNS));
  });
}

// The contract with its payments, deliveries and items, in one batch; stock receipts made for it stay.
export async function deleteSupplyContract(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await assertContractExists(tx, id);
    const ids = async (table: string) => (await tx.select<{ id: string }>(`SELECT id FROM ${table} WHERE contract_id = ?`, [id])).map((row) => row.id);
    const payments = await ids('supply_payments');
    const schedules = await ids('supply_schedules');
    const items = await ids('supply_contract_items');
    await executeAll(tx, [
      { sql: 'DELETE FROM supply_payments WHERE contract_id = ?', values: [id] },
      { sql: 'DELETE FROM supply_schedules WHERE contract_id = ?', values: [id] },
      { sql: 'DELETE FROM supply_contract_items WHERE contract_id = ?', values: [id] },
      { sql: 'DELETE FROM supply_contracts WHERE id = ?', values: [id] },
    ]);
    for (const paymentId of payments) held.delete('supply_payments', paymentId);
    for (const scheduleId of schedules) held.delete('supply_schedules', scheduleId);
    for (const itemId of items) held.delete('supply_contract_items', itemId);
    held.delete('supply_contracts', id);
  });
}
