// The debt tab's filters and the total owed over the rows they leave.
import type { SupplyDebtRow } from '../types';
import { matchesText } from './scheduleSections';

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

// Overpaid contracts lower the total. Summed in whole cents.
export function totalReceivable(rows: readonly SupplyDebtRow[]): number {
  return rows.reduce((cents, row) => cents + Math.round(row.debt * 100), 0) / 100;
}

// What clients owe under supply contracts: overpaid contracts count 0 here.
export function owedTotal(rows: readonly SupplyDebtRow[]): number {
  return rows.reduce((cents, row) => cents + Math.max(0, Math.round(row.debt * 100)), 0) / 100;
}
