import { useQuery } from '@tanstack/react-query';
import { getPosTodaySummary } from '@/pos';
import { listExpiryBatches } from '@/stock';
import { expiryFigures } from '../rules/moduleCardFigures';
import { reportsKeys } from './reportsKeys';

const local = (ready: boolean) => ({ enabled: ready, refetchOnMount: 'always' as const });

export function usePosTodayFigures(businessId: string, ready: boolean) {
  return useQuery({ queryKey: reportsKeys.posToday(businessId), queryFn: () => getPosTodaySummary(businessId), refetchInterval: 60_000, ...local(ready) }).data;
}

export function useExpiryFigures(businessId: string, ready: boolean) {
  return useQuery({
    queryKey: reportsKeys.expiry(businessId),
    queryFn: async () => expiryFigures((await listExpiryBatches(businessId)).map((batch) => batch.alertLevel)),
    ...local(ready),
  }).data;
}
