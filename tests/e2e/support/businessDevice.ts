// A Chromium device that opens straight on a stored local business, in Russian, with the source server's module
// loader (`load(path)`) in its pages.
import type { Browser, BrowserContext } from 'playwright-core';
import type { BusinessRecord } from '@/db/business';
import { newDevice, storeBeforeStart } from './browser';
import { exposeModuleLoader } from './sourceServer';
import { storedBusinessEntries } from './storedBusiness';

interface BusinessDeviceOptions {
  modules?: string[];
  viewport?: { width: number; height: number };
  theme?: string;
}

export async function businessDevice(
  browser: Browser,
  shop: BusinessRecord,
  { modules = ['pos'], viewport = { width: 1280, height: 800 }, theme = 'clean' }: BusinessDeviceOptions = {},
): Promise<BrowserContext> {
  const context = await newDevice(browser, viewport);
  await exposeModuleLoader(context);
  await storeBeforeStart(
    context,
    { ...storedBusinessEntries(shop, modules), 'velmar-ui': JSON.stringify({ state: { theme, locale: 'ru' }, version: 0 }) },
    'velmar-business',
  );
  return context;
}
