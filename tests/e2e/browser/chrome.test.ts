// The layout chrome in Chromium: sidebar and bottom bar by width, the command palette over the real database,
// the bottom bar's labels in every language, and screenshots of the layout for the visual check (test-artifacts/).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { artifactDir, launchChromium, newDevice, serveBuild, storeBeforeStart } from '../support/browser';
import { expectNothingCut } from '../support/overflow';
import { serveProbeBuild } from '../support/probeBuild';
import { exposeModuleLoader, serveSource } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';
import { LOCALE_CODES, type Locale } from '@/i18n/locales';

// The page's module loader (source server only), installed by an init script.
declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const T = '2026-01-01T00:00:00.000Z';
const shop = localBusiness('b-chrome', 'Corner shop');

let browser: Browser;
beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
});

async function deviceWithBusiness(viewport = { width: 1280, height: 800 }): Promise<BrowserContext> {
  const context = await newDevice(browser, viewport);
  await storeBeforeStart(context, storedBusinessEntries(shop, ['pos', 'crm']), 'velmar-business');
  return context;
}

describe('layout chrome in the built interface', () => {
  let server: Awaited<ReturnType<typeof serveBuild>>;
  beforeAll(async () => {
    server = await serveBuild();
  });
  afterAll(async () => {
    await server?.close();
  });

  it('collapses the sidebar to icons and keeps the choice', async () => {
    const context = await deviceWithBusiness();
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    const sidebar = page.getByTestId('sidebar');
    await sidebar.waitFor();
    expect(await page.getByTestId('bottom-nav').isVisible()).toBe(false);
    expect((await sidebar.boundingBox())!.width).toBe(224);
    await expect(page.getByTestId('nav-products').innerText()).resolves.toContain('Товары');

    await page.getByTestId('sidebar-toggle').click();
    await page.waitForFunction(() => document.querySelector('[data-testid="sidebar"]')!.getBoundingClientRect().width === 56);
    expect(await page.getByTestId('nav-products').innerText()).toBe('');
    expect(await page.getByTestId('nav-products').getAttribute('title')).toBe('Товары');

    await page.reload();
    await sidebar.waitFor();
    await page.waitForFunction(() => document.querySelector('[data-testid="sidebar"]')!.getBoundingClientRect().width === 56);
    await context.close();
  });

  it('shows the bottom bar instead of the sidebar below 768 px, with the other sections under "More"', async () => {
    const context = await deviceWithBusiness({ width: 767, height: 800 });
    const page = await context.newPage();
    await page.goto(`${server.url}/crm`);
    const bar = page.getByTestId('bottom-nav');
    await bar.waitFor();
    expect(await page.getByTestId('sidebar').isVisible()).toBe(false);
    const tabs = await bar.locator('[data-testid^="tab-"]').evaluateAll((els) => els.map((el) => el.getAttribute('data-testid')));
    expect(tabs).toEqual(['tab-dashboard', 'tab-stock', 'tab-products', 'tab-settings', 'tab-more']);
    expect(await page.getByTestId('tab-more').getAttribute('aria-current')).toBe('true');

    await page.getByTestId('tab-more').click();
    const sheet = page.getByTestId('more-sheet');
    await sheet.waitFor();
    await sheet.getByText('Отчёты').click();
    await page.getByTestId('reports-page').waitFor();
    await sheet.waitFor({ state: 'detached' });

    await page.setViewportSize({ width: 768, height: 800 });
    await page.getByTestId('sidebar').waitFor();
    expect(await bar.isVisible()).toBe(false);
    await context.close();
  });

  it('toggles the palette with Ctrl+K and closes it with Escape', async () => {
    const context = await deviceWithBusiness();
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    await page.getByTestId('sidebar').waitFor();
    await page.keyboard.press('Control+k');
    await page.getByTestId('command-palette').waitFor();
    await page.keyboard.press('Escape');
    await page.getByTestId('command-palette').waitFor({ state: 'detached' });
    await page.getByTestId('header-search').click();
    await page.getByTestId('command-palette').waitFor();
    await page.keyboard.press('Control+k');
    await page.getByTestId('command-palette').waitFor({ state: 'detached' });
    await context.close();
  });
});

describe('command palette over the real database', () => {
  let app: Awaited<ReturnType<typeof serveSource>>;
  beforeAll(async () => {
    app = await serveSource();
  });
  afterAll(async () => {
    await app?.close();
  });

  it('finds a product inserted in the database and opens the products screen with it as presearch', async () => {
    const context = await deviceWithBusiness();
    await exposeModuleLoader(context);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${app.url}/`);
    await page.getByTestId('sidebar').waitFor();
    // The page's own store, so the migrations have run before the row is written.
    await expect
      .poll(() => page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: 30_000 })
      .toBe(true);
    await page.evaluate(
      async ({ businessId, at }) => {
        const db = await (await load('/db/handle.ts')).getDb();
        await db.execute('INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', [
          'p-palette',
          businessId,
          'Кефир фермерский',
          'KEF-7',
          640,
          at,
          at,
        ]);
      },
      { businessId: shop.id, at: T },
    );

    await page.keyboard.press('Control+k');
    const palette = page.getByTestId('command-palette');
    await palette.waitFor();
    // The input takes the focus 50 ms after opening.
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('role'))).toBe('combobox');
    await page.keyboard.type('фермер');
    await palette.getByText('Кефир фермерский').waitFor();
    await expect(palette.getByText('SKU: KEF-7').count()).resolves.toBe(1);
    await page.keyboard.press('Enter');
    await palette.waitFor({ state: 'detached' });
    await expect.poll(() => page.getByTestId('products-search').inputValue()).toBe('Кефир фермерский');
    expect(new URL(page.url()).pathname).toBe('/products');
    expect(await page.evaluate(() => (history.state as { usr?: { presearch?: string } }).usr?.presearch)).toBe('Кефир фермерский');
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('visual check', () => {
  let showcase: Awaited<ReturnType<typeof serveProbeBuild>>;
  const outDir = join(artifactDir(), 'layout');
  beforeAll(async () => {
    showcase = await serveProbeBuild(fileURLToPath(new URL('./fixtures/layoutShowcase.tsx', import.meta.url)));
    mkdirSync(outDir, { recursive: true });
  });
  afterAll(async () => {
    await showcase?.close();
  });

  async function shoot(page: Page, query: string, file: string, act?: () => Promise<void>): Promise<void> {
    await page.goto(`${showcase.url}?${query}`);
    await page.waitForFunction(() => document.documentElement.dataset.showcaseReady === '1');
    await page.getByTestId('notification-count').waitFor();
    await page.evaluate(() => document.fonts.ready);
    await act?.();
    await page.waitForTimeout(400);
    await page.screenshot({ path: join(outDir, file) });
    await expectNothingCut(page, file);
  }

  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('layout in %s at %i px', async (theme, width) => {
    const context = await newDevice(browser, { width, height: width > 768 ? 900 : 844 });
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await shoot(page, `theme=${theme}`, `layout-${theme}-${width}.png`);
    await shoot(page, `theme=${theme}&dialog=1`, `dialog-${theme}-${width}.png`);
    if (width > 768) await shoot(page, `theme=${theme}&collapsed=1`, `collapsed-${theme}-${width}.png`);

    await shoot(page, `theme=${theme}`, `bell-${theme}-${width}.png`, async () => {
      await page.getByTestId('notification-bell').click();
      await page.getByTestId('notification-group').first().waitFor();
    });
    await shoot(page, `theme=${theme}`, `palette-${theme}-${width}.png`, async () => {
      await page.keyboard.press('Control+k');
      await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('role'))).toBe('combobox');
      await page.keyboard.type('хлеб');
      await page.getByTestId('command-palette').getByText('Хлеб ржаной').waitFor();
    });
    await shoot(page, `theme=${theme}`, `bottom-${theme}-${width}.png`, async () => {
      await page.locator('.velmar-rte [contenteditable="true"]').waitFor();
      await page.evaluate(() => {
        for (const el of document.querySelectorAll<HTMLElement>('main, main *')) if (el.scrollHeight > el.clientHeight + 1) el.scrollTop = el.scrollHeight;
      });
    });
    if (width < 768) {
      await shoot(page, `theme=${theme}`, `more-${theme}-${width}.png`, async () => {
        await page.getByTestId('tab-more').click();
        await page.getByTestId('more-sheet').waitFor();
      });
    }
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('bottom bar labels at 390 px', () => {
  let server: Awaited<ReturnType<typeof serveBuild>>;
  const outDir = join(artifactDir(), 'chrome');
  beforeAll(async () => {
    server = await serveBuild();
    mkdirSync(outDir, { recursive: true });
  });
  afterAll(async () => {
    await server?.close();
  });

  async function openBar(locale: Locale, theme: string): Promise<{ context: BrowserContext; page: Page }> {
    const context = await deviceWithBusiness({ width: 390, height: 844 });
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    await page.getByTestId('bottom-nav').waitFor();
    await showIn(page, locale, theme);
    return { context, page };
  }

  // The stored language and theme, applied by a reload.
  async function showIn(page: Page, locale: Locale, theme: string): Promise<void> {
    const ui = JSON.stringify({ state: { locale, theme, followSystemTheme: false }, version: 0 });
    await page.evaluate((ui) => localStorage.setItem('velmar-ui', ui), ui);
    await page.reload();
    await page.getByTestId('bottom-nav').waitFor();
    await page.evaluate(() => document.fonts.ready);
  }

  // Each tab's label with its size against the room it has, and the full text a user can still read.
  function labels(page: Page) {
    return page.getByTestId('bottom-nav').locator('[data-testid^="tab-"]').evaluateAll((tabs) =>
      tabs.map((tab) => {
        const label = tab.querySelector('span')!;
        const tabBox = tab.getBoundingClientRect();
        const box = label.getBoundingClientRect();
        return {
          text: label.textContent,
          title: tab.getAttribute('title'),
          // A pixel of rounding: two lines of 12.5 px report 26 px of content in 25 px.
          clipped: label.scrollWidth > label.clientWidth + 1 || label.scrollHeight > label.clientHeight + 1,
          outside: box.left < tabBox.left - 0.5 || box.right > tabBox.right + 0.5 || box.bottom > tabBox.bottom + 0.5,
        };
      }),
    );
  }

  it('every label fits its tab in each language, its whole text in the title', async () => {
    const { context, page } = await openBar('ru', 'clean');
    for (const locale of LOCALE_CODES) {
      await showIn(page, locale, 'clean');
      const shown = await labels(page);
      expect(shown).toHaveLength(5);
      for (const label of shown) {
        expect(label, `${locale} ${JSON.stringify(label)}`).toMatchObject({ clipped: false, outside: false, title: label.text });
      }
    }
    await context.close();
  });

  it('screenshots of the bar in "de", "pt_BR" and "ru", light and dark', async () => {
    const { context, page } = await openBar('de', 'clean');
    for (const locale of ['de', 'pt_BR', 'ru'] as const) {
      for (const theme of ['clean', 'dark']) {
        await showIn(page, locale, theme);
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(outDir, `bottom-bar-${locale}-${theme}-390.png`) });
      }
    }
    await context.close();
  });
});
