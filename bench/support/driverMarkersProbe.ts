// Entry of the driver-markers benchmark's Chromium build: the live map's DriverMarkers applying polls of many
// drivers' positions, and plain Leaflet adding the same markers to an empty map once.
import L from 'leaflet';
import { DriverMarkers } from '@/cargo/map/driverMarkers';
import { createMap } from '@/cargo/map/leafletMap';
import { DEFAULT_MAP_CENTER, TILE_TEMPLATE_STORAGE_KEY } from '@/cargo/map/mapSettings';
import type { DriverPosition } from '@/cargo/types';

function mapBox(): HTMLElement {
  const box = document.createElement('div');
  box.style.cssText = 'width: 800px; height: 600px';
  document.body.append(box);
  return box;
}

// Every driver a little further along at each poll; one driver in ten has left and another come.
function positions(count: number, poll: number): DriverPosition[] {
  return Array.from({ length: count }, (_, i) => ({
    driverId: i % 10 === 0 && poll % 2 === 1 ? `driver-${i}-relief` : `driver-${i}`,
    lat: DEFAULT_MAP_CENTER.lat + ((i % 40) - 20) / 500 + poll / 10_000,
    lng: DEFAULT_MAP_CENTER.lng + (Math.floor(i / 40) - 12) / 500 + poll / 10_000,
    recordedAt: new Date(Date.UTC(2026, 0, 1, 12, 0, poll)).toISOString(),
  }));
}

const timed = (work: () => void) => {
  const started = performance.now();
  work();
  return performance.now() - started;
};

let live: DriverMarkers | undefined;

const driverMarkersBench = {
  // The live map, its tiles from the given template, with the first poll's markers on it.
  prepare(template: string, count: number): number {
    localStorage.setItem(TILE_TEMPLATE_STORAGE_KEY, template);
    live = new DriverMarkers(createMap(mapBox(), DEFAULT_MAP_CENTER));
    return timed(() => live!.show(positions(count, 0)));
  },
  poll(count: number, poll: number): number {
    return timed(() => live!.show(positions(count, poll)));
  },
  // Plain Leaflet: the same markers added once to an empty map of its own.
  leafletOnce(count: number): number {
    const map = L.map(mapBox(), { center: [DEFAULT_MAP_CENTER.lat, DEFAULT_MAP_CENTER.lng], zoom: 13 });
    const elapsed = timed(() => {
      for (const position of positions(count, 0)) L.marker([position.lat, position.lng]).bindPopup(position.driverId).addTo(map);
    });
    map.remove();
    return elapsed;
  },
  nodes: () => document.getElementsByTagName('*').length,
  markers: () => live?.size ?? 0,
};

declare global {
  interface Window {
    driverMarkersBench?: typeof driverMarkersBench;
  }
}

window.driverMarkersBench = driverMarkersBench;
