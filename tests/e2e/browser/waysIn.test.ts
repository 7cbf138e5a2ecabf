// The ways in, in Chromium: the first-run wizard from a fresh start to the dashboard with its rows in the
// database, and screenshots of the new screens (light and dark, wide and narrow) for the visual check.
import { beforeAll, describe, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { artifactDir, newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { eventually } from '../support/eventually';
import { exposeModuleLoader } from '../support/sourceServer';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();

async function device(viewport?: { width: number; height: number }, ui?: Record<string, unknown>): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const context = await newDevice(chromium.browser, viewport);
  const entries: Record<string, string> = { velmar_server_url: chromium.sync.url };
  if (ui) entries['velmar-ui'] = JSON.stringify({ state: ui, version: 0 });
  await storeBeforeStart(context, entries, 'velmar-auth');
  await exposeModuleLoader(context);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, errors };
}

describe('first-run wizard', { timeout: 240_000 }, () => {
  it('leads a fresh start through language, mode and the three steps to the dashboard', async () => {
    const { context, page, errors } = await device();
    await page.goto(`${chromium.url}/`, { timeout: 120_000 });
    await page.getByTestId('intro-page').waitFor({ timeout: 60_000 });
    expect(new URL(page.url()).pathname).toBe('/intro');
    await page.getByTestId('intro-language').selectOption('en');
    await page.getByText('Choose work mode').waitFor({ timeout: 60_000 });
    await page.getByTestId('intro-mode-offline').click();
    await page.locator('#intro-business-name').fill('  Acme  ');
    await page.getByTestId('btype-pharmacy').click();
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByTestId('intro-module-crm').click();
    await page.getByRole('button', { name: 'Next' }).click();
    await expect(page.locator('#intro-warehouse-name').inputValue()).resolves.toBe('Main warehouse');
    await page.locator('#intro-warehouse-address').fill('Abay 10');
    await page.getByRole('button', { name: 'Done' }).click();
    await page.getByTestId('app-layout').getByTestId('dashboard-page').waitFor({ timeout: 60_000 });
    expect(new URL(page.url()).pathname).toBe('/');

    const stored = await page.evaluate(async () => {
      const { getDb } = await load('/db/handle.ts');
      const db = await getDb();
      return {
        businesses: await db.select('SELECT id, name, type, currency, timezone FROM businesses'),
        settings: await db.select('SELECT id, modules FROM business_settings'),
        warehouses: await db.select('SELECT business_id AS businessId, name, address FROM warehouses'),
        presets: await db.select('SELECT COUNT(*) AS n FROM custom_attribute_groups g JOIN businesses b ON b.id = g.model_id'),
        modules: (await load('/app/businessSettings/useModulesStore.ts')).useModulesStore.getState().enabledByBusiness,
      };
    });
    const id = (stored.businesses[0] as { id: string }).id;
    expect(stored.businesses).toEqual([{ id, name: 'Acme', type: 'pharmacy', currency: 'KZT', timezone: 'Asia/Almaty' }]);
    expect(stored.settings).toEqual([{ id, modules: '["pos","expiry_tracking","crm"]' }]);
    expect(stored.warehouses).toEqual([{ businessId: id, name: 'Main warehouse', address: 'Abay 10' }]);
    expect((stored.presets[0] as { n: number }).n).toBeGreaterThan(0);
    expect(stored.modules).toEqual({ [id]: ['pos', 'expiry_tracking', 'crm'] });
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('visual check of the ways in', () => {
  const outDir = join(artifactDir(), 'waysin');
  beforeAll(() => mkdirSync(outDir, { recursive: true }));

  async function goTo(page: Page, path: string): Promise<void> {
    await page.evaluate((to) => {
      history.pushState(null, '', to);
      dispatchEvent(new PopStateEvent('popstate'));
    }, path);
  }

  async function shoot(page: Page, name: string): Promise<void> {
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(outDir, `${name}.png`), fullPage: true });
  }

  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('screens in %s at %i px', async (theme, width) => {
    const suffix = `${theme}-${width}`;
    const { context, page, errors } = await device({ width, height: width > 768 ? 900 : 844 }, { theme, locale: 'ru' });
    await page.goto(`${chromium.url}/intro`, { timeout: 120_000 });
    await page.getByTestId('intro-mode-offline').waitFor({ timeout: 60_000 });
    await shoot(page, `intro-mode-${suffix}`);
    await page.getByTestId('intro-mode-offline').click();
    await page.locator('#intro-business-name').fill('Acme');
    await shoot(page, `intro-business-${suffix}`);
    await page.getByRole('button', { name: 'Далее' }).click();
    await shoot(page, `intro-modules-${suffix}`);
    await page.getByRole('button', { name: 'Далее' }).click();
    await shoot(page, `intro-warehouse-${suffix}`);

    await goTo(page, '/login');
    await page.getByTestId('login-page').waitFor();
    await page.locator('#login-email').fill('nobody@example.test');
    await page.locator('#login-password').fill('wrong-password');
    await page.getByRole('button', { name: 'Войти' }).click();
    await page.getByRole('alert').waitFor();
    await shoot(page, `login-${suffix}`);
    await page.getByRole('tab', { name: 'Регистрация' }).or(page.getByRole('tab').nth(1)).first().click();
    await shoot(page, `login-register-${suffix}`);
    await page.getByRole('tab').first().click();
    await page.getByText('Забыли пароль?').click();
    await page.locator('#forgot-email').fill('nobody@example.test');
    await page.getByRole('button').filter({ hasText: /код/i }).first().click();
    await page.locator('#verify-code').waitFor();
    await page.locator('#verify-code').fill('12a3-45');
    await shoot(page, `login-verify-${suffix}`);

    await page.evaluate(async () => {
      const { useLoginFlowStore } = await load('/account/social/loginFlowStore.ts');
      useLoginFlowStore.getState().setOnboarding({ onboardingToken: 'ob-x', user: { id: 'u', name: 'Дана', email: 'dana@example.test' } });
    });
    await goTo(page, '/social-onboarding');
    await page.getByTestId('social-onboarding').waitFor();
    await shoot(page, `social-onboarding-${suffix}`);

    // A first sign-in whose pull takes a while shows the progress overlay.
    const email = `shots-${suffix}@example.test`;
    chromium.sync.createAccount({ email, password: 'secret123' });
    chromium.sync.fault({ method: 'GET', path: '/sync/pull', delayMs: 2500, times: 1 });
    await goTo(page, '/login');
    await page.locator('#login-email').fill(email);
    await page.locator('#login-password').fill('secret123');
    await page.getByRole('button', { name: 'Войти' }).click();
    await page.getByTestId('sync-progress').waitFor();
    await shoot(page, `sync-progress-${suffix}`);
    await page.getByTestId('app-layout').waitFor({ timeout: 30_000 });
    await eventually(async () => expect(await page.evaluate(() => location.pathname)).toBe('/'));
    expect(errors).toEqual([]);
    await context.close();
  });
});
