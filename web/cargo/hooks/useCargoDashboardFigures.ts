import { useQuery } from '@tanstack/react-query';
import { getCargoDashboardStats } from '../repositories';
import { cargoKeys } from './cargoKeys';

// Deliveries under way, pending and delivered today, for the dashboard; read again whenever it is shown.
export function useCargoDashboardFigures(businessId: string, ready: boolean) {
  return useQuery({ queryKey: cargoKeys.dashboard(businessId), queryFn: () => getCargoDashboardStats(businessId), enabled: ready, refetchOnMount: 'always' }).data;
}
