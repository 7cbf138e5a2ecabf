// Row-to-record mapping of the billiard tables, one function per table.
import type { BilliardLightDriver, BilliardReservation, BilliardSession, BilliardTable, BilliardTariff } from '../types';

export type DbRow = Record<string, unknown>;

const text = (value: unknown): string => (value === null || value === undefined ? '' : String(value));
const textOrNull = (value: unknown): string | null => (value === null || value === undefined ? null : String(value));
const numberOrNull = (value: unknown): number | null => (value === null || value === undefined ? null : Number(value));

export const SESSION_COLUMNS =
  'id, business_id, table_id, tariff_id, started_at, ended_at, duration_minutes, rate_per_hour, scheduled_end_at, is_unlimited, amount, payment_method, counterparty_id, note, finance_transaction_id, created_at, updated_at';

export function toBilliardSession(row: DbRow): BilliardSession {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    tableId: text(row.table_id),
    tariffId: textOrNull(row.tariff_id),
    startedAt: text(row.started_at),
    endedAt: textOrNull(row.ended_at),
    durationMinutes: numberOrNull(row.duration_minutes),
    ratePerHour: Number(row.rate_per_hour ?? 0),
    scheduledEndAt: textOrNull(row.scheduled_end_at),
    isUnlimited: Number(row.is_unlimited) === 1,
    amount: numberOrNull(row.amount),
    paymentMethod: textOrNull(row.payment_method),
    counterpartyId: textOrNull(row.counterparty_id),
    note: textOrNull(row.note),
    financeTransactionId: textOrNull(row.finance_transaction_id),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export function toBilliardTable(row: DbRow): BilliardTable {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    name: text(row.name),
    type: text(row.type),
    status: text(row.status),
    lightIsOn: Number(row.light_is_on) === 1,
    lightDriver: (textOrNull(row.light_driver) as BilliardLightDriver | null) || null,
    lightConfig: textOrNull(row.light_config),
    sortOrder: Number(row.sort_order ?? 0),
    isActive: Number(row.is_active) === 1,
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export function toBilliardTariff(row: DbRow): BilliardTariff {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    name: text(row.name),
    durationMinutes: Number(row.duration_minutes ?? 60),
    price: Number(row.price ?? 0),
    sortOrder: Number(row.sort_order ?? 0),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

export function toBilliardReservation(row: DbRow): BilliardReservation {
  const reservation: BilliardReservation = {
    id: text(row.id),
    businessId: text(row.business_id),
    tableId: text(row.table_id),
    clientName: text(row.client_name),
    clientPhone: textOrNull(row.client_phone),
    reservedFrom: text(row.reserved_from),
    reservedUntil: text(row.reserved_until),
    tariffId: textOrNull(row.tariff_id),
    status: text(row.status),
    note: textOrNull(row.note),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
  if (row.table_name !== null && row.table_name !== undefined) reservation.tableName = String(row.table_name);
  return reservation;
}
