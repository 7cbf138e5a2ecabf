// A page of the source build in a prepared context: its database ready, the rows seeded through its own handle,
// and the router sent to `path`. The page's uncaught errors are collected for the test to check.
import type { BrowserContext, Page } from 'playwright-core';
import { expect } from 'vitest';
import { seedInPage, type SeedStatement } from './seedStatements';

export const SOURCE_PAGE_MS = 90_000;

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

export async function openSeededPage(
  context: BrowserContext,
  url: string,
  statements: readonly SeedStatement[],
  path: string,
): Promise<{ page: Page; errors: string[] }> {
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The source server hands out each of the page's modules one by one: on a busy machine the first load and
  // the database's start take well over half a minute.
  await page.goto(`${url}/`, { timeout: SOURCE_PAGE_MS });
  await expect
    .poll(() => page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: SOURCE_PAGE_MS })
    .toBe(true);
  await seedInPage(page, statements);
  await routeTo(page, path);
  return { page, errors };
}

// The source server does not answer the app's own paths with the app, so the router is asked instead.
export function routeTo(page: Page, path: string): Promise<void> {
  return page.evaluate((route) => {
    history.pushState({}, '', route);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}
