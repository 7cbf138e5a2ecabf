// The public page editor in Chromium against the fake server: a signed-in business edits its page with the
// keyboard and the mouse, publishes it, and the server holds what was typed; screenshots of its states
// (light and dark, wide and narrow) for the visual check.
import { beforeAll, describe, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { artifactDir, newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { eventually } from '../support/eventually';
import { signedInEntries } from '../support/signedInDevice';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const chromium = chromiumOnSourceWithSync();
let accountNo = 0;

const PAGE_MODULES = ['business_page', 'online_shop'];

// A signed-in business whose server enables the page and the shop.
async function signedInDevice(options: { width?: number; theme?: string; locale?: string } = {}): Promise<{ context: BrowserContext; page: Page; businessId: string; errors: string[] }> {
  const email = `my-page-${++accountNo}@example.test`;
  const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Bakery' });
  chromium.sync.accounts.businesses.get(businessId)!.modules = [...PAGE_MODULES];
  const width = options.width ?? 1280;
  const context = await newDevice(chromium.browser, { width, height: width > 768 ? 900 : 844 });
  const business = localBusiness(businessId, 'Bakery');
  await storeBeforeStart(
    context,
    {
      ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), business),
      'velmar-modules': storedBusinessEntries(business, PAGE_MODULES)['velmar-modules'],
      'velmar-ui': JSON.stringify({ state: { theme: options.theme ?? 'clean', locale: options.locale ?? 'en' }, version: 0 }),
    },
    'velmar-auth',
  );
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, businessId, errors };
}

async function openEditor(page: Page): Promise<void> {
  await page.goto(`${chromium.url}/my-page`, { timeout: 120_000 });
  await page.getByTestId('my-page-editor').waitFor({ timeout: 60_000 });
}

describe('public page editor', { timeout: 240_000 }, () => {
  it('edits the page, publishes it, and the server keeps what was typed', async () => {
    const { context, page, businessId, errors } = await signedInDevice();
    await openEditor(page);
    const slug = page.locator('#my-page-slug');
    await expect(slug.inputValue()).resolves.toBe('test-business');

    await slug.fill('');
    await slug.pressSequentially('Acme-Bakery');
    await expect(slug.inputValue()).resolves.toBe('acme-bakery');
    await page.getByTestId('my-page-slug-check').getByText('Available').waitFor();

    await page.locator('#my-page-display-name').fill('  Acme bakery ');
    await page.locator('.ProseMirror').click();
    await page.keyboard.type('Fresh bread ');
    await page.keyboard.press('Control+b');
    await page.keyboard.type('daily');
    await page.locator('#my-page-instagram').fill('@acme.bakery');
    await page.getByRole('button', { name: 'Add opening hours' }).click();
    await page.getByRole('button', { name: 'Add opening hours' }).click();
    await page.getByLabel('Closes').nth(1).fill('');

    // The colour schemes are one radio group: the arrow keys move the choice.
    await page.getByRole('radio', { name: 'Sand' }).focus();
    await page.keyboard.press('ArrowRight');
    await expect(page.getByRole('radio', { name: 'Ice' }).isChecked()).resolves.toBe(true);

    await page.getByRole('tab', { name: 'Shop' }).click();
    await page.locator('#my-page-min-order').fill('1500');
    await page.getByRole('switch', { name: 'Require a delivery address' }).press('Space');

    await page.getByRole('switch', { name: 'Published' }).click();
    await page.getByText('Saved', { exact: true }).waitFor();
    const saved = chromium.sync.businessPage(businessId);
    expect(saved).toMatchObject({
      slug: 'acme-bakery',
      published: true,
      displayName: 'Acme bakery',
      about: '<p>Fresh bread <strong>daily</strong></p>',
      instagram: 'acme.bakery',
      hours: [{ day: 'Пн', open: '09:00', close: '18:00' }],
      theme: { template: 'storefront', colorScheme: 'ice', fontPairing: 'friendly', accent: '#f59e0b', custom: {} },
      shopSettings: { minOrder: 1500, requireAddress: true },
      publicModules: PAGE_MODULES,
    });
    await eventually(async () => expect(await page.getByRole('button', { name: 'Copy link' }).isEnabled()).toBe(true));
    await expect(page.getByRole('button', { name: 'Save' }).isDisabled()).resolves.toBe(true);

    // A reload shows the saved page.
    await openEditor(page);
    await expect(page.locator('#my-page-slug').inputValue()).resolves.toBe('acme-bakery');
    await expect(page.locator('.ProseMirror').innerHTML()).resolves.toContain('<strong>daily</strong>');
    expect(errors).toEqual([]);
    await context.close();
  });

  it('sends a custom page request once and then shows it pending', async () => {
    const { context, page, errors } = await signedInDevice();
    const pagePuts = () => chromium.sync.requestsTo('/businesses/me/page', 'PUT').length;
    const putsBefore = pagePuts();
    await openEditor(page);
    await page.getByRole('button', { name: 'Request a custom page' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Online shop').check();
    await dialog.getByLabel('Mobile app').check();
    await dialog.locator('#custom-page-description').fill('short');
    await dialog.getByText('Please describe the task in more detail').waitFor();
    await expect(dialog.getByRole('button', { name: 'Send request' }).isDisabled()).resolves.toBe(true);
    await dialog.locator('#custom-page-description').fill('A shop with delivery across the city');
    await dialog.locator('#custom-page-contact').press('Enter');
    await page.getByTestId('custom-page-request').getByText('Request in progress').waitFor();
    expect(chromium.sync.requestsTo('/businesses/me/page/custom-request', 'POST').map((r) => r.body)).toEqual([
      { options: ['online_shop', 'mobile_app'], description: 'A shop with delivery across the city' },
    ]);
    // Enter in the dialog sent the request only, not the page around it.
    expect(pagePuts()).toBe(putsBefore);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('visual check of the public page editor', () => {
  const outDir = join(artifactDir(), 'my-page');
  beforeAll(() => mkdirSync(outDir, { recursive: true }));

  // The whole editor, however long: the window grows to the height of the screen's scrolling body.
  async function shootWhole(page: Page, name: string, width: number): Promise<void> {
    await page.evaluate(() => document.fonts.ready);
    const body = page.getByTestId('my-page').locator('xpath=..');
    const extra = await body.evaluate((el) => el.scrollHeight - el.clientHeight);
    const height = width > 768 ? 900 : 844;
    await page.setViewportSize({ width, height: height + Math.max(0, extra) });
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(outDir, `${name}.png`) });
    await page.setViewportSize({ width, height });
  }

  async function shoot(page: Page, name: string): Promise<void> {
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(outDir, `${name}.png`) });
  }

  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('editor in %s at %i px', async (theme, width) => {
    const suffix = `${theme}-${width}`;
    chromium.sync.setPageTemplates([
      {
        key: 'boutique',
        label: { en: 'Boutique', ru: 'Бутик' },
        previewBg: '#fdf2f8',
        previewFont: 'Georgia, serif',
        source: 'custom',
        properties: [
          { key: 'heroTitle', type: 'text', label: { en: 'Hero title', ru: 'Заголовок' }, placeholder: { en: 'Welcome', ru: 'Добро пожаловать' } },
          { key: 'showPrices', type: 'boolean', label: { en: 'Show prices', ru: 'Показывать цены' }, default: true },
          { key: 'backgroundColor', type: 'color', label: { en: 'Background', ru: 'Фон' } },
        ],
      },
    ]);
    const { context, page, businessId, errors } = await signedInDevice({ width, theme, locale: 'ru' });
    chromium.sync.setBusinessPage(businessId, {
      slug: 'acme-bakery',
      published: true,
      displayName: 'Пекарня «Акме»',
      about: '<p>Свежий хлеб <strong>каждый день</strong>.</p><script>alert(1)</script>',
      phone: '+7 700 123 45 67',
      instagram: 'acme.bakery',
      hours: [
        { day: 'Пн', open: '08:00', close: '20:00' },
        { day: 'Сб', open: '09:00', close: '16:00' },
      ],
      theme: { template: 'boutique', colorScheme: 'sage', fontPairing: 'editorial', accent: '#6b8f71', custom: { heroTitle: 'Хлеб с любовью' } },
      shopSettings: { deliveryInfo: 'Доставка по городу от 2 000 ₸', minOrder: 2000, requireAddress: true },
    });
    chromium.sync.placeShopOrder(businessId, { id: `o-${suffix}`, orderNumber: 'SH-1042', recipientName: 'Дана Сейткали', recipientPhone: '+7 701 555 01 02', createdAt: '2026-01-15T09:30:00.000Z', status: 'pending', codAmount: 12500 });
    try {
      // A slow first answer shows the loading state.
      chromium.sync.fault({ method: 'GET', path: '/businesses/me/page', delayMs: 4000, times: 1 });
      await page.goto(`${chromium.url}/my-page`, { timeout: 120_000 });
      await page.getByTestId('my-page-loading').waitFor({ timeout: 60_000 });
      await shoot(page, `loading-${suffix}`);
      await page.getByTestId('my-page-editor').waitFor({ timeout: 60_000 });
      await page.locator('.ProseMirror').waitFor();
      await shootWhole(page, `editor-page-${suffix}`, width);
      await shoot(page, `editor-top-${suffix}`);

      await page.locator('#my-page-slug').fill('taken-shop');
      await page.getByTestId('my-page-slug-check').getByText('Уже занят').waitFor();
      await page.getByTestId('my-page-save-bar').scrollIntoViewIfNeeded();
      await shoot(page, `editor-slug-taken-${suffix}`);

      await page.getByRole('tab', { name: 'Магазин' }).click();
      await page.getByTestId('shop-orders').getByText('SH-1042', { exact: false }).waitFor();
      await shootWhole(page, `editor-shop-${suffix}`, width);

      await page.getByRole('button', { name: 'Заказать индивидуальную страницу' }).click();
      await page.getByRole('dialog').getByLabel('Интернет-магазин').check();
      await page.getByRole('dialog').locator('#custom-page-description').fill('Сайт');
      await shoot(page, `custom-request-${suffix}`);
      await page.keyboard.press('Escape');

      // From here every load of the page fails, its retry and any other request for it included.
      chromium.sync.fault({ method: 'GET', path: '/businesses/me/page', status: 503, body: { message: 'down' } });
      await page.reload();
      await page.getByTestId('my-page-load-error').waitFor({ timeout: 60_000 });
      await shoot(page, `load-error-${suffix}`);
      expect(errors).toEqual([]);
    } finally {
      chromium.sync.clearFaults();
      chromium.sync.setPageTemplates([]);
      await context.close();
    }
  });
});
