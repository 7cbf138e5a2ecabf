export function makeOpId(): string {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  const random = Array.from({ length: 8 }, () => Math.floor(Math.random() * 36).toString(36)).join('');
  return `op-${Date.now()}-${random}`;
}

export function nowIso(): string {
  return new Date().toISOString();
}
