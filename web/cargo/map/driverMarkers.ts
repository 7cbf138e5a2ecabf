import type { DriverPosition } from '../types';
import { createMarker, type LeafletMap, type LeafletMarker } from './leafletMap';

// "Driver ID: <first 8>..." and "Last updated: <local time>", as text nodes: ids and times are never markup.
function popupOf(position: DriverPosition): HTMLElement {
  const box = document.createElement('div');
  const time = position.recordedAt ? new Date(position.recordedAt).toLocaleTimeString('ru-RU') : '—';
  box.append(`Driver ID: ${position.driverId.slice(0, 8)}...`, document.createElement('br'), `Last updated: ${time}`);
  return box;
}

// One marker per driver, moved, added and removed as the positions change, never made again for a poll.
export class DriverMarkers {
  private markers = new Map<string, LeafletMarker>();

  constructor(private readonly map: LeafletMap) {}

  show(positions: readonly DriverPosition[]): void {
    const seen = new Set<string>();
    for (const position of positions) {
      seen.add(position.driverId);
      const marker = this.markers.get(position.driverId);
      if (marker) {
        marker.setLatLng([position.lat, position.lng]);
        marker.setPopupContent(popupOf(position));
      } else {
        this.markers.set(position.driverId, createMarker(position).bindPopup(popupOf(position)).addTo(this.map));
      }
    }
    for (const [driverId, marker] of this.markers) {
      if (seen.has(driverId)) continue;
      marker.remove();
      this.markers.delete(driverId);
    }
  }

  get size(): number {
    return this.markers.size;
  }
}
