import { useEffect, useRef } from 'react';
import { onlineGet } from '@/account/api/onlineMode';
import { useAuthStore } from '@/account/session/useAuthStore';
import { readPositions } from '../rules/positions';
import { createMap } from './leafletMap';
import { DriverMarkers } from './driverMarkers';
import { DEFAULT_MAP_CENTER } from './mapSettings';

export const LIVE_MAP_POLL_MS = 10_000;

// The drivers' current positions, asked for every 10 s while the tab is shown and a user is signed in.
export default function LiveCargoMap() {
  const container = useRef<HTMLDivElement>(null);
  const signedIn = useAuthStore((s) => s.accessToken !== null);

  useEffect(() => {
    if (!container.current) return;
    const map = createMap(container.current, DEFAULT_MAP_CENTER);
    const markers = new DriverMarkers(map);
    const resized = new ResizeObserver(() => map.invalidateSize());
    resized.observe(container.current);
    let mounted = true;
    const poll = async () => {
      if (!signedIn) return;
      try {
        const answer = await onlineGet<unknown>('/cargo/locations');
        if (answer !== null && mounted) markers.show(readPositions(answer));
      } catch (error) {
        console.warn('Failed to fetch locations', error);
      }
    };
    void poll();
    const timer = window.setInterval(() => void poll(), LIVE_MAP_POLL_MS);
    return () => {
      mounted = false;
      window.clearInterval(timer);
      resized.disconnect();
      map.remove();
    };
  }, [signedIn]);

  return (
    <div
      ref={container}
      data-testid="live-cargo-map"
      className="z-0 w-full overflow-hidden rounded-lg border border-line bg-inset"
      style={{ height: 'calc(var(--app-viewport-height, 100vh) - 160px)', minHeight: 240 }}
    />
  );
}
