// Payments received under a contract.
import { nowIso, runInWriteScope } from '@/account/sync';
import { getDb, type SqlValue } from '@/db/handle';
import { placeholders } from '@/db/sqlChunks';
import { refuse, requireIsoDate, requirePositive, requireText } from '../rules/supplyInput';
import type { NewSupplyPayment, SupplyPayment } from '../types';
import { assertContractExists } from './contracts';
import { PAYMENT_COLUMNS, toSupplyPayment, type DbRow } from './rows';

export async function listSupplyPayments(contractId: string): Promise<SupplyPayment[]> {
  const db = await getDb();
  const rows = await db.select<DbRow>(`SELECT ${PAYMENT_COLUMNS.join(', ')} FROM supply_payments WHERE contract_id = ? ORDER BY paid_at DESC, created_at DESC`, [contractId]);
  return rows.map(toSupplyPayment);
}

export async function addSupplyPayment(input: NewSupplyPayment): Promise<void> {
  requireText('contractId', input.contractId, 'Не указан договор');
  requirePositive('amount', input.amount, 'Сумма оплаты должна быть больше 0');
  requireIsoDate('paidAt', input.paidAt, 'Некорректная дата оплаты');
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await assertContractExists(tx, input.contractId);
    const row: Record<string, SqlValue> = {
      id: crypto.randomUUID(),
      contract_id: input.contractId,
      amount: input.amount,
      paid_at: input.paidAt,
      note: input.note ?? null,
      created_at: nowIso(),
    };
    await tx.execute(`INSERT INTO supply_payments (${PAYMENT_COLUMNS.join(', ')}) VALUES ${placeholders(1, PAYMENT_COLUMNS.length)}`, PAYMENT_COLUMNS.map((column) => row[column]));
    held.upsert('supply_payments', String(row.id), { ...row });
  });
}

export async function deleteSupplyPayment(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const [row] = await tx.select('SELECT id FROM supply_payments WHERE id = ?', [id]);
    if (!row) refuse('id', 'Оплата не найдена');
    await tx.execute('DELETE FROM supply_payments WHERE id = ?', [id]);
    held.delete('supply_payments', id);
  });
}
