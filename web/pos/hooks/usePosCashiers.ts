// The business's members offered as cashiers; without an answer from the server the list is empty.
import { useQuery } from '@tanstack/react-query';
import { businessApi } from '@/account/api/endpoints';
import { posKeys } from '../posKeys';

export interface PosCashier {
  userId: string;
  name: string;
  warehouseId: string | null;
  warehouseName: string | null;
}

async function fetchCashiers(): Promise<PosCashier[]> {
  try {
    const { data } = await businessApi.getMe();
    return (data?.members ?? []).map((member) => ({
      userId: member.user.id,
      name: member.user.name,
      warehouseId: member.warehouseId ?? member.warehouse?.id ?? null,
      warehouseName: member.warehouse?.name ?? null,
    }));
  } catch {
    return [];
  }
}

export function usePosCashiers(businessId: string, enabled: boolean): PosCashier[] {
  return useQuery({ queryKey: posKeys.cashiers(businessId), queryFn: fetchCashiers, enabled }).data ?? [];
}
