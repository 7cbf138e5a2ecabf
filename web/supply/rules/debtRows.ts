// The debt tab's filters and the total owed over the rows they leave.
import type { SupplyDebtRow } from '../types';
import { matchesText } from './scheduleSections';
import { sumMoney } from '@/app/money';

export interface DebtFilters {
  search: string;
  overdueOnly: boolean;
  withDebtOnly: boolean;
}

export const NO_DEBT_FILTERS: DebtFilters = { search: '', overdueOnly: false, withDebtOnly: false };

export function filterDebtRows(rows: readonly SupplyDebtRow[], filters: DebtFilters): SupplyDebtRow[] {
  return rows.filter(
    (row) =>
      matchesText(filters.search, row.counterpartyName, row.contractName) &&
      (!filters.overdueOnly || row.overdueCount > 0) &&
      (!filters.withDebtOnly || row.debt > 0),
  );
}

// Overpaid contracts lower the total.
export function totalReceivable(rows: readonly SupplyDebtRow[]): number {
  return sumMoney(rows.map((row) => row.debt));
}

// What clients owe under supply contracts: overpaid contracts count 0 here.
export function owedTotal(rows: readonly SupplyDebtRow[]): number {
  return sumMoney(rows.map((row) => Math.max(0, row.debt)));
}
