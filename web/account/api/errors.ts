import type { AxiosError } from 'axios';
import { useAuthStore } from '@/account/session/useAuthStore';

// axios's own test of its errors, without loading axios (it loads with the first request).
function isAxiosError(error: unknown): error is AxiosError {
  return typeof error === 'object' && error !== null && (error as { isAxiosError?: unknown }).isAxiosError === true;
}

export interface ApiErrorBody {
  code?: string;
  message?: string | string[];
  [key: string]: unknown;
}

export const BUSINESS_BLOCKED_EVENT = 'velmar:business_blocked';

export function getApiErrorData(error: unknown): ApiErrorBody | undefined {
  if (!isAxiosError(error)) return undefined;
  const data: unknown = error.response?.data;
  return typeof data === 'object' && data !== null ? (data as ApiErrorBody) : undefined;
}

export function getApiErrorCode(error: unknown): string | undefined {
  const code = getApiErrorData(error)?.code;
  return typeof code === 'string' ? code : undefined;
}

export function getApiErrorStatus(error: unknown): number | undefined {
  return isAxiosError(error) ? error.response?.status : undefined;
}

// How long the server asked the client to wait ("Retry-After" in seconds or as an HTTP date), or null.
export function getRetryAfterMs(error: unknown, now = Date.now()): number | null {
  const header: unknown = isAxiosError(error) ? error.response?.headers?.['retry-after'] : undefined;
  if (typeof header !== 'string' || header.trim() === '') return null;
  const text = header.trim();
  if (/^\d+$/.test(text)) return Number(text) * 1000;
  const at = Date.parse(text);
  return Number.isNaN(at) ? null : Math.max(0, at - now);
}

// The server's own message, else the error's text, else the caller's fallback.
export function getApiErrorMessage(error: unknown, fallback: string): string {
  const message = getApiErrorData(error)?.message;
  if (Array.isArray(message)) return message.join(', ');
  if (typeof message === 'string' && message !== '') return message;
  if (error instanceof Error && error.message) return error.message;
  return fallback;
}

// A blocked business signs the user out; the listener shows the notice.
export function handleBusinessBlocked(error: unknown): boolean {
  if (getApiErrorCode(error) !== 'BUSINESS_BLOCKED') return false;
  useAuthStore.getState().clearAuth();
  window.dispatchEvent(new CustomEvent(BUSINESS_BLOCKED_EVENT, { detail: getApiErrorData(error) }));
  return true;
}
