import { afterAll, beforeAll, it } from 'vitest';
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
  // The page's script fills the root once it runs.
  await page.waitForFunction(() => (document.getElementById('root')?.innerText ?? '').trim() !== '');
  await context.close();
});
