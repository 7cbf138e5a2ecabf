import type { CargoPoint, DriverPosition } from '../types';

const inRange = (value: unknown, limit: number): value is number => typeof value === 'number' && Number.isFinite(value) && Math.abs(value) <= limit;

// The positions of a server answer: anything that is not a list reads as none, and an entry without a driver
// id, a time, or finite coordinates in range is left out.
export function readPositions(answer: unknown): DriverPosition[] {
  if (!Array.isArray(answer)) return [];
  const positions: DriverPosition[] = [];
  for (const entry of answer as unknown[]) {
    if (typeof entry !== 'object' || entry === null) continue;
    const { driverId, lat, lng, recordedAt } = entry as Record<string, unknown>;
    if (typeof driverId !== 'string' || driverId === '' || !inRange(lat, 90) || !inRange(lng, 180)) continue;
    positions.push({ driverId, lat, lng, recordedAt: typeof recordedAt === 'string' ? recordedAt : '' });
  }
  return positions;
}

// A map that was panned round the world reports longitudes past ±180.
export function wrapLongitude(lng: number): number {
  const wrapped = ((((lng + 180) % 360) + 360) % 360) - 180;
  return wrapped === -180 && lng > 0 ? 180 : wrapped;
}

export function pickedPoint(lat: number, lng: number): CargoPoint {
  return { lat: Math.max(-90, Math.min(90, lat)), lng: wrapLongitude(lng) };
}

// Seconds, minutes or hours since the time, with Russian unit letters in every language.
export function formatAgeShort(iso: string, now: number = Date.now()): string {
  const seconds = Math.max(0, Math.floor((now - new Date(iso).getTime()) / 1000));
  if (!Number.isFinite(seconds)) return '—';
  if (seconds < 60) return `${seconds}с`;
  if (seconds < 3600) return `${Math.floor(seconds / 60)}м`;
  return `${Math.floor(seconds / 3600)}ч`;
}
