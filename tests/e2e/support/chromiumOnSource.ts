// Chromium, started before a test file's tests and closed after them, and the suite's source server
// (sourceServer.ts): `const chromium = chromiumOnSource();` at the file's top, then `chromium.browser` and `chromium.url`.
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { launchChromium } from './browser';
import { sourceUrl } from './sourceServer';

function started<T>(value: T | undefined): T {
  if (value === undefined) throw new Error('the test file\'s servers and Chromium start before its tests');
  return value;
}

export function chromiumOnSource(): { readonly browser: Browser; readonly url: string } {
  let browser: Browser | undefined;
  beforeAll(async () => {
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
  });
  return {
    get browser() {
      return started(browser);
    },
    get url() {
      return sourceUrl();
    },
  };
}

// The same with the fake sync server beside them (`chromium.sync`).
export function chromiumOnSourceWithSync(): { readonly browser: Browser; readonly url: string; readonly sync: FakeSyncServer } {
  const chromium = chromiumOnSource();
  let sync: FakeSyncServer | undefined;
  beforeAll(async () => {
    sync = await startFakeSyncServer();
  });
  afterAll(async () => {
    await sync?.close();
  });
  return {
    get browser() {
      return chromium.browser;
    },
    get url() {
      return chromium.url;
    },
    get sync() {
      return started(sync);
    },
  };
}
