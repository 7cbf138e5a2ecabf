import { afterAll, beforeAll, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchChromium, newDevice, serveBuild } from '../support/browser';

let server: Awaited<ReturnType<typeof serveBuild>>;
let browser: Browser;

beforeAll(async () => {
  server = await serveBuild();
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

it('serves the built page and runs its script', async () => {
  const context = await newDevice(browser);
  const page = await context.newPage();
  await page.goto(server.url + '/');
  await expect(page.locator('#root').innerText()).resolves.not.toBe('');
  await context.close();
});
