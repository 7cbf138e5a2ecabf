import { afterAll, beforeAll, expect, it } from 'vitest';
import { newDevice, openBuildInChromium, type BuildInChromium } from '../support/browser';

let app: BuildInChromium;
beforeAll(async () => {
  app = await openBuildInChromium();
});
afterAll(() => app?.close());

it('serves the built page and runs its script', async () => {
  const context = await newDevice(app.browser);
  const page = await context.newPage();
  await page.goto(app.url + '/');
  await expect(page.locator('#root').innerText()).resolves.not.toBe('');
  await context.close();
});
