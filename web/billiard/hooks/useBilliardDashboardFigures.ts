// The billiard club's live figures for the dashboard card.
import { useQuery } from '@tanstack/react-query';
import { getBilliardDashboardStats } from '../repositories/stats';
import { billiardKeys } from './billiardKeys';

const POLL_MS = 60_000;

export function useBilliardDashboardFigures(businessId: string, ready: boolean) {
  return useQuery({
    queryKey: billiardKeys.dashboard(businessId),
    queryFn: () => getBilliardDashboardStats(businessId),
    enabled: ready,
    refetchInterval: POLL_MS,
    refetchOnMount: 'always',
  }).data;
}
