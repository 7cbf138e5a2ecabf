// Chromium and the front end served from source (sourceServer.ts), started before a test file's tests and closed
// after them: `const chromium = chromiumOnSource();` at the file's top, then `chromium.browser` and `chromium.url`.
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { launchChromium } from './browser';
import { serveSource } from './sourceServer';

export function chromiumOnSource(): { readonly browser: Browser; readonly url: string } {
  let browser: Browser | undefined;
  let app: Awaited<ReturnType<typeof serveSource>> | undefined;
  beforeAll(async () => {
    [browser, app] = await Promise.all([launchChromium(), serveSource()]);
  });
  afterAll(async () => {
    await browser?.close();
    await app?.close();
  });
  const started = <T>(value: T | undefined): T => {
    if (value === undefined) throw new Error('Chromium and the source server start before the tests');
    return value;
  };
  return {
    get browser() {
      return started(browser);
    },
    get url() {
      return started(app).url;
    },
  };
}
