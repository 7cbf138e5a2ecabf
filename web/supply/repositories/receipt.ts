// Receiving a planned delivery: a stock receipt from the contract's client and the delivery completed, in one
// transaction. Nothing of it stays or is queued when any step fails.
import { nowIso, runInWriteScope } from '@/account/sync';
import { placeholders } from '@/db/sqlChunks';
import { createStockOperation } from '@/stock';
import { checkReceiveInput, refuse } from '../rules/supplyInput';
import type { SupplyReceiveInput } from '../types';
import { readScheduleRow } from './schedules';
import { SCHEDULE_COLUMNS, storedRow } from './rows';

export const DEFAULT_RECEIPT_NOTE_PREFIX = 'Поставка по договору: ';

// Answers the stock receipt's id.
export async function receiveSupplyDelivery(input: SupplyReceiveInput): Promise<string> {
  checkReceiveInput(input);
  return runInWriteScope(undefined, async (scope) => {
    const { tx, held } = scope;
    const [schedule] = await tx.select<{ status: string; contractName: string; counterpartyId: string; businessId: string }>(
      `SELECT s.status, c.name AS contractName, c.counterparty_id AS counterpartyId, c.business_id AS businessId
       FROM supply_schedules s JOIN supply_contracts c ON c.id = s.contract_id WHERE s.id = ?`,
      [input.scheduleId],
    );
    if (!schedule) refuse('scheduleId', 'Поставка не найдена');
    if (schedule.businessId !== input.businessId) refuse('scheduleId', 'Поставка не принадлежит текущему бизнесу');
    if (schedule.status !== 'planned') refuse('scheduleId', 'Можно принять только запланированную поставку');
    const [warehouse] = await tx.select('SELECT 1 AS found FROM warehouses WHERE id = ? AND business_id = ?', [input.warehouseId, input.businessId]);
    if (!warehouse) refuse('warehouseId', 'Склад не найден');
    const productIds = [...new Set(input.items.map((item) => item.productId))];
    const found = await tx.select<{ id: string }>(`SELECT id FROM products WHERE business_id = ? AND id IN ${placeholders(1, productIds.length)}`, [input.businessId, ...productIds]);
    if (found.length !== productIds.length) refuse('productId', 'Товар поставки не найден');

    const note = input.note?.trim() || `${DEFAULT_RECEIPT_NOTE_PREFIX}${schedule.contractName}`;
    const operationId = await createStockOperation(
      {
        businessId: input.businessId,
        type: 'in',
        warehouseId: input.warehouseId,
        counterpartyId: schedule.counterpartyId,
        note,
        items: input.items.map((item) => ({ productId: item.productId, qty: item.qty, price: item.price, batchNumber: item.batchNumber ?? null, expiresAt: item.expiresAt ?? null })),
      },
      scope,
    );
    await tx.execute("UPDATE supply_schedules SET status = 'completed', operation_id = ?, updated_at = ? WHERE id = ?", [operationId, nowIso(), input.scheduleId]);
    held.upsert('supply_schedules', input.scheduleId, storedRow(await readScheduleRow(tx, input.scheduleId), SCHEDULE_COLUMNS));
    return operationId;
  });
}
