// Planned deliveries of contracts: the list, planning, cancelling and deleting. A receipt alone completes one.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb, type DbHandle, type SqlValue } from '@/db/handle';
import { placeholders } from '@/db/sqlChunks';
import { checkScheduleStatusChange, requireIsoDate, refuse, requireScheduleStatus, requireText } from '../rules/supplyInput';
import type { NewSupplySchedule, SupplySchedule, SupplyScheduleFilters, SupplyScheduleStatus } from '../types';
import { assertContractExists } from './contracts';
import { columnsOf, SCHEDULE_COLUMNS, storedRow, toSupplySchedule, type DbRow } from './rows';

// Deliveries with their contract and client, by planned date; an empty business id lists every business's.
export async function listSupplySchedules(businessId: string, filters: SupplyScheduleFilters = {}): Promise<SupplySchedule[]> {
  const conditions: string[] = [];
  const values: SqlValue[] = [];
  const where = (condition: string, value: SqlValue) => {
    conditions.push(condition);
    values.push(value);
  };
  if (businessId) where('c.business_id = ?', businessId);
  if (filters.contractId) where('s.contract_id = ?', filters.contractId);
  if (filters.status) where('s.status = ?', filters.status);
  if (filters.fromDate) where('s.planned_date >= ?', filters.fromDate);
  if (filters.toDate) where('s.planned_date <= ?', filters.toDate);
  const db = await getDb();
  const rows = await db.select<DbRow>(
    `SELECT ${columnsOf('s', SCHEDULE_COLUMNS)}, c.name AS contract_name, cp.name AS counterparty_name, c.counterparty_id
     FROM supply_schedules s
     JOIN supply_contracts c ON c.id = s.contract_id
     JOIN counterparties cp ON cp.id = c.counterparty_id
     ${conditions.length > 0 ? `WHERE ${conditions.join(' AND ')}` : ''}
     ORDER BY s.planned_date ASC, s.created_at ASC`,
    values,
  );
  return rows.map(toSupplySchedule);
}

export async function readScheduleRow(tx: DbHandle, id: string): Promise<DbRow> {
  const [row] = await tx.select<DbRow>(`SELECT ${SCHEDULE_COLUMNS.join(', ')} FROM supply_schedules WHERE id = ?`, [id]);
  if (!row) refuse('id', 'Поставка не найдена');
  return row;
}

export async function createSupplySchedule(input: NewSupplySchedule): Promise<string> {
  requireText('contractId', input.contractId, 'Не указан договор');
  requireIsoDate('plannedDate', input.plannedDate, 'Некорректная дата поставки');
  return runInWriteScope(undefined, async ({ tx, held }) => {
    await assertContractExists(tx, input.contractId);
    const now = nowIso();
    const row: Record<string, SqlValue> = {
      id: crypto.randomUUID(),
      contract_id: input.contractId,
      planned_date: input.plannedDate,
      status: 'planned',
      note: input.note ?? null,
      operation_id: null,
      created_at: now,
      updated_at: now,
    };
    await tx.execute(`INSERT INTO supply_schedules (${SCHEDULE_COLUMNS.join(', ')}) VALUES ${placeholders(1, SCHEDULE_COLUMNS.length)}`, SCHEDULE_COLUMNS.map((column) => row[column]));
    held.upsert('supply_schedules', String(row.id), { ...row });
    return String(row.id);
  });
}

// Plans a cancelled delivery again or cancels a planned one; the receipt link is kept only as given.
export async function setSupplyScheduleStatus(id: string, status: SupplyScheduleStatus, operationId?: string | null): Promise<void> {
  requireScheduleStatus(status);
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const current = await readScheduleRow(tx, id);
    checkScheduleStatusChange(current.status as SupplyScheduleStatus, status);
    await tx.execute('UPDATE supply_schedules SET status = ?, operation_id = ?, updated_at = ? WHERE id = ?', [status, operationId ?? null, nowIso(), id]);
    held.upsert('supply_schedules', id, storedRow(await readScheduleRow(tx, id), SCHEDULE_COLUMNS));
  });
}

export async function deleteSupplySchedule(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const current = await readScheduleRow(tx, id);
    if (current.status === 'completed') refuse('id', 'Завершённую поставку нельзя удалить');
    await tx.execute('DELETE FROM supply_schedules WHERE id = ?', [id]);
    held.delete('supply_schedules', id);
  });
}
