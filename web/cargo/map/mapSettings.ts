import { httpAddress, isTileTemplate } from '../rules/addresses';

export const DEFAULT_MAP_CENTER = { lat: 43.238949, lng: 76.889709 } as const;
export const MAP_ZOOM = 13;

const DEFAULT_TILE_TEMPLATE = 'https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png';
// A stored override of the tile address (set for a business that runs its own tile server).
export const TILE_TEMPLATE_STORAGE_KEY = 'velmar_map_tile_url';

export const MAP_ATTRIBUTION = '© <a href="https://www.openstreetmap.org/copyright" target="_blank" rel="noopener noreferrer">OpenStreetMap</a>';

// The stored override, else the build's setting, else the default; each only when it is a tile template.
export function tileTemplate(): string {
  const stored = typeof localStorage === 'undefined' ? null : localStorage.getItem(TILE_TEMPLATE_STORAGE_KEY);
  if (isTileTemplate(stored)) return stored;
  const built = import.meta.env.VITE_VELMAR_MAP_TILE_URL as string | undefined;
  return isTileTemplate(built) ? built : DEFAULT_TILE_TEMPLATE;
}

const DEFAULT_EXTERNAL_MAP = 'https://www.google.com/maps';

// The build's external map site when it is an http(s) address.
export function externalMapSite(): string {
  const built = import.meta.env.VITE_VELMAR_EXTERNAL_MAP_URL as string | undefined;
  return httpAddress(built) ? built! : DEFAULT_EXTERNAL_MAP;
}

export const DEFAULT_DRIVER_APP_URL = 'https://velmar.app/driver';
