// Start-up of the built interface in Chromium: first run, and a stored business with its menu.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newDevice, openBuildInChromium, storeBeforeStart, type BuildInChromium } from '../support/browser';
import { storedBusinessEntries, storedShopMenu } from '../support/storedBusiness';

let app: BuildInChromium;
beforeAll(async () => {
  app = await openBuildInChromium();
});
afterAll(() => app?.close());

describe('start-up in a browser', () => {
  it('a fresh start lands on the first-run setup', async () => {
    const context = await newDevice(app.browser);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${app.url}/`);
    await page.getByTestId('intro-page').waitFor();
    expect(new URL(page.url()).pathname).toBe('/intro');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('velmar-auth') ?? 'null'));
    expect(stored).toMatchObject({ version: 0, state: { deviceId: expect.stringMatching(/^[0-9a-f-]{36}$/) } });
    expect(errors).toEqual([]);
    await context.close();
  });

  it('with a stored business the dashboard renders inside the layout with the business menu', async () => {
    const context = await newDevice(app.browser);
    await storeBeforeStart(context, storedBusinessEntries(), 'velmar-business');
    const page = await context.newPage();
    const logged: string[] = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.goto(`${app.url}/`);
    await page.getByTestId('app-layout').getByTestId('dashboard-page').waitFor();
    expect(new URL(page.url()).pathname).toBe('/');
    const keys = await page.getByTestId('sidebar').locator('[data-testid^="nav-"]').evaluateAll((links) =>
      links.map((link) => link.getAttribute('data-testid')!.slice('nav-'.length)),
    );
    expect(keys).toEqual(storedShopMenu);
    await expect(page.getByTestId('nav-dashboard').innerText()).resolves.toContain('Дашборд');

    await page.getByTestId('nav-pos').click();
    await page.getByTestId('pos-page').waitFor();
    expect(logged.filter((text) => text.startsWith('Migration failed'))).toEqual([]);
    await context.close();
  });
});
