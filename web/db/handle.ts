// The one database handle of the page. Back-ends are loaded on first use, so the WebAssembly build never
// loads inside the shell and the plugin client never in a browser.
import { isDesktopApp } from '@/app/native/bridge';
import type { DbHandle } from './types';

export type { DbHandle, ExecuteResult, SqlValue, TransactionOptions } from './types';

// Kept for the page's life: an opened handle, or the rejection of a failed opening (retried only on reload).
let opening: Promise<DbHandle> | undefined;

async function open(): Promise<DbHandle> {
  if (isDesktopApp()) {
    const { createDesktopDb } = await import('./handle.desktop');
    return createDesktopDb();
  }
  const { createWebDb } = await import('./handle.browser');
  return createWebDb();
}

export function getDb(): Promise<DbHandle> {
  opening ??= open();
  return opening;
}
