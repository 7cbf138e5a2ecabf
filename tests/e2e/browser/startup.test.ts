// Start-up of the built interface in Chromium: first run, and a stored business with its menu.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchChromium, newDevice, serveBuild } from '../support/browser';
import { storedBusinessEntries, storedShopMenu } from '../support/storedBusiness';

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

describe('start-up in a browser', () => {
  it('a fresh start lands on the first-run setup', async () => {
    const context = await newDevice(browser);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${server.url}/`);
    await page.getByTestId('placeholder-IntroPage').waitFor();
    expect(new URL(page.url()).pathname).toBe('/intro');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('velmar-auth') ?? 'null'));
    expect(stored).toMatchObject({ version: 0, state: { deviceId: expect.stringMatching(/^[0-9a-f-]{36}$/) } });
    expect(errors).toEqual([]);
    await context.close();
  });

  it('with a stored business the dashboard renders inside the layout with the business menu', async () => {
    const context = await newDevice(browser);
    await context.addInitScript((entries) => {
      if (localStorage.getItem('velmar-business')) return;
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, storedBusinessEntries());
    const page = await context.newPage();
    const logged: string[] = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.goto(`${server.url}/`);
    await page.getByTestId('app-layout').getByTestId('placeholder-DashboardPage').waitFor();
    expect(new URL(page.url()).pathname).toBe('/');
    const keys = await page.getByTestId('sidebar').locator('[data-testid^="nav-"]').evaluateAll((links) =>
      links.map((link) => link.getAttribute('data-testid')!.slice('nav-'.length)),
    );
    expect(keys).toEqual(storedShopMenu);
    await expect(page.getByTestId('nav-dashboard').innerText()).resolves.toContain('Дашборд');

    await page.getByTestId('nav-pos').click();
    await page.getByTestId('placeholder-PosPage').waitFor();
    expect(logged.filter((text) => text.startsWith('Migration failed'))).toEqual([]);
    await context.close();
  });
});
