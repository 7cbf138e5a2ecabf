import type { SyncOperation, SyncPullAnswer, SyncPushAnswer } from './types';

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// A server version is a whole number, or a text of digits.
export function isSyncVersion(value: unknown): value is string | number {
  if (typeof value === 'number') return Number.isSafeInteger(value) && value >= 0;
  return typeof value === 'string' && /^\d+$/.test(value);
}

// The push answer {serverVersion, results?}; anything else (a portal's page, an empty answer) is no answer.
export function isPushAnswer(value: unknown): value is SyncPushAnswer {
  return isPlainObject(value) && isSyncVersion(value.serverVersion) && (value.results === undefined || Array.isArray(value.results));
}

// The pull answer {operations, currentVersion}.
export function isPullAnswer(value: unknown): value is SyncPullAnswer & { operations: SyncOperation[] } {
  return isPlainObject(value) && isSyncVersion(value.currentVersion) && Array.isArray(value.operations);
}
