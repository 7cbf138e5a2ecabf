import { useQuery } from '@tanstack/react-query';
import { getClientDebtTotal, reportsKeys } from '@/reports';

// What clients owe the business, for the dashboard; read again whenever the dashboard is shown.
export function useClientDebtTotal(businessId: string, ready: boolean): number | undefined {
  return useQuery({ queryKey: reportsKeys.crmDebt(businessId), queryFn: () => getClientDebtTotal(businessId), enabled: ready, refetchOnMount: 'always' }).data;
}
