import { useQuery } from '@tanstack/react-query';
import { getSupplyDebtSummary } from '../repositories/debt';
import { owedTotal } from '../rules/debtRows';
import { supplyKeys } from './supplyKeys';

// What clients owe under supply contracts, for the dashboard; read again whenever the dashboard is shown.
export function useSupplyDebtTotal(businessId: string, ready: boolean): number | undefined {
  return useQuery({ queryKey: supplyKeys.debt(businessId), queryFn: () => getSupplyDebtSummary(businessId), select: owedTotal, enabled: ready, refetchOnMount: 'always' }).data;
}
