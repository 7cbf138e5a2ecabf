// Start-up of the built interface in Chromium: first run, and a stored business with its menu.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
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

const shop = {
  id: 'b-e2e', name: 'Corner shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null,
  createdAt: '2026-01-01T00:00:00.000Z', updatedAt: '2026-01-01T00:00:00.000Z',
};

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
    await context.addInitScript((business) => {
      if (localStorage.getItem('velmar-business')) return;
      localStorage.setItem('velmar-business', JSON.stringify({ state: { business, config: null }, version: 0 }));
      localStorage.setItem('velmar-modules', JSON.stringify({ state: { enabledByBusiness: { [business.id]: ['pos'] } }, version: 0 }));
    }, shop);
    const page = await context.newPage();
    const logged: string[] = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.goto(`${server.url}/`);
    await page.getByTestId('app-layout').getByTestId('placeholder-DashboardPage').waitFor();
    expect(new URL(page.url()).pathname).toBe('/');
    const keys = await page.getByTestId('sidebar').locator('[data-testid^="nav-"]').evaluateAll((links) =>
      links.map((link) => link.getAttribute('data-testid')!.slice('nav-'.length)),
    );
    // Without a stored profile the default menu stands, plus the enabled till, settings last.
    expect(keys).toEqual(['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'pos', 'settings']);
    await expect(page.getByTestId('nav-dashboard').innerText()).resolves.toContain('Дашборд');

    await page.getByTestId('nav-pos').click();
    await page.getByTestId('placeholder-PosPage').waitFor();
    expect(logged.filter((text) => text.startsWith('Migration failed'))).toEqual([]);
    await context.close();
  });
});
