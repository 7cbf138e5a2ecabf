import { useQuery } from '@tanstack/react-query';
import { MapPin } from 'lucide-react';
import { onlineGet } from '@/account/api/onlineMode';
import { EmptyState, Modal, Spinner } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { cargoKeys } from '../hooks/cargoKeys';
import { externalMapLink } from '../rules/addresses';
import { formatAgeShort, readPositions } from '../rules/positions';
import type { CargoDriver } from '../types';
import { externalMapSite } from './mapSettings';

export const LIVE_DRIVERS_POLL_MS = 15_000;

export interface LiveDriversDialogProps {
  drivers: readonly CargoDriver[];
  onClose: () => void;
}

// The drivers' last positions as links to the external map, asked for every 15 s while open.
export default function LiveDriversDialog({ drivers, onClose }: LiveDriversDialogProps) {
  const t = useTranslate();
  const positions = useQuery({
    queryKey: cargoKeys.driverLocations,
    queryFn: async () => readPositions(await onlineGet<unknown>('/driver-admin/locations')),
    refetchInterval: LIVE_DRIVERS_POLL_MS,
    staleTime: 0,
  });
  const nameOf = (driverId: string) => drivers.find((driver) => driver.id === driverId)?.name ?? driverId.slice(0, 8);
  const list = positions.data ?? [];
  return (
    <Modal open onClose={onClose} title={t('cargo.live.title', 'Live map')} description={t('cargo.live.subtitle', 'Last known driver positions')} size="md">
      {positions.isLoading ? (
        <div className="flex justify-center py-8">
          <Spinner />
        </div>
      ) : list.length === 0 ? (
        <EmptyState
          icon={<MapPin className="size-6" />}
          title={t('cargo.live.emptyTitle', 'No active drivers')}
          description={t('cargo.live.emptyDesc', 'Coordinates will appear when a driver goes online')}
        />
      ) : (
        <ul className="flex flex-col lines-between" data-testid="live-drivers">
          {list.map((position) => {
            const link = externalMapLink(externalMapSite(), position.lat, position.lng);
            const text = (
              <>
                <span className="min-w-0 truncate font-medium text-fg">{nameOf(position.driverId)}</span>
                <span className="shrink-0 text-[12px] text-fg-secondary">
                  {formatAgeShort(position.recordedAt)} · {position.lat.toFixed(5)}, {position.lng.toFixed(5)}
                </span>
              </>
            );
            return (
              <li key={position.driverId}>
                {link ? (
                  <a href={link} target="_blank" rel="noopener noreferrer" className="flex items-center justify-between gap-3 py-2.5 hover:text-primary-text">
                    {text}
                  </a>
                ) : (
                  <div className="flex items-center justify-between gap-3 py-2.5">{text}</div>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </Modal>
  );
}
