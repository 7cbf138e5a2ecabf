import { useEffect, useRef } from 'react';
import { useLatest } from '@/app/ui/useLatest';
import { pickedPoint } from '../rules/positions';
import type { CargoPoint } from '../types';
import { createMap, createMarker, type LeafletMap, type LeafletMarker } from './leafletMap';
import { DEFAULT_MAP_CENTER } from './mapSettings';

export interface LocationPickerProps {
  position: CargoPoint | null;
  onChange: (point: CargoPoint) => void;
  height?: number;
  label?: string;
}

// A click anywhere on the map picks that point; a position set from outside moves the map there.
export default function LocationPicker({ position, onChange, height = 300, label }: LocationPickerProps) {
  const container = useRef<HTMLDivElement>(null);
  const map = useRef<LeafletMap | null>(null);
  const marker = useRef<LeafletMarker | null>(null);
  const changed = useLatest(onChange);
  const initial = useRef(position);

  useEffect(() => {
    if (!container.current) return;
    const created = createMap(container.current, initial.current ?? DEFAULT_MAP_CENTER);
    created.on('click', (event) => changed.current(pickedPoint(event.latlng.lat, event.latlng.lng)));
    map.current = created;
    const resized = new ResizeObserver(() => created.invalidateSize());
    resized.observe(container.current);
    return () => {
      resized.disconnect();
      created.remove();
      map.current = null;
      marker.current = null;
    };
  }, [changed]);

  useEffect(() => {
    const shown = map.current;
    if (!shown) return;
    if (!position) {
      marker.current?.remove();
      marker.current = null;
      return;
    }
    if (marker.current) marker.current.setLatLng([position.lat, position.lng]);
    else marker.current = createMarker(position).addTo(shown);
    shown.panTo([position.lat, position.lng], { animate: false });
  }, [position]);

  return (
    <div
      ref={container}
      role="application"
      aria-label={label}
      data-testid="location-picker"
      data-lat={position?.lat}
      data-lng={position?.lng}
      className="z-0 w-full overflow-hidden rounded-lg border border-line bg-inset"
      style={{ height }}
    />
  );
}
