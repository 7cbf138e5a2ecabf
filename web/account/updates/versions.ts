export type VersionLevel = 'major' | 'minor' | 'patch';

export function parseVersion(text: string): [number, number, number] {
  const parts = text.replace(/^v/, '').split('.');
  const part = (i: number) => (parts[i] === undefined || parts[i] === '' ? 0 : Number(parts[i]));
  return [part(0), part(1), part(2)];
}

// How far the running version is behind the required one; null when it is not behind (or either does not parse).
export function compareVersions(current: string, required: string): VersionLevel | null {
  const [cMajor, cMinor, cPatch] = parseVersion(current);
  const [rMajor, rMinor, rPatch] = parseVersion(required);
  if ([cMajor, cMinor, cPatch, rMajor, rMinor, rPatch].some((n) => !Number.isFinite(n))) return null;
  if (rMajor > cMajor) return 'major';
  if (rMajor !== cMajor) return null;
  if (rMinor > cMinor) return 'minor';
  if (rMinor !== cMinor) return null;
  return rPatch > cPatch ? 'patch' : null;
}
