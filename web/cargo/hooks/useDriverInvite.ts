import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { getServerUrl } from '@/account/api/serverUrl';
import { DEFAULT_DRIVER_APP_URL } from '../map/mapSettings';
import { requestDriverInvite } from '../repositories';
import { driverAppAddress } from '../rules/addresses';
import { cargoKeys } from './cargoKeys';

// The driver's code, asked for when the dialog opens; "new code" replaces it.
export function useDriverInvite(driverId: string) {
  const client = useQueryClient();
  const invite = useQuery({ queryKey: cargoKeys.invite(driverId), queryFn: () => requestDriverInvite(driverId, false), retry: false, staleTime: 0, gcTime: 0 });
  const regenerate = useMutation({
    mutationFn: () => requestDriverInvite(driverId, true),
    onSuccess: (fresh) => client.setQueryData(cargoKeys.invite(driverId), fresh),
  });
  return {
    invite: regenerate.data ?? invite.data,
    loading: invite.isLoading || regenerate.isPending,
    failed: (invite.isError && !regenerate.data) || regenerate.isError,
    regenerate: () => regenerate.mutate(),
    appAddress: driverAppAddress(getServerUrl(), DEFAULT_DRIVER_APP_URL),
  };
}
