// The products list over a catalogue longer than a screen, in Chromium: the table in the Russian name order with
// the quick filters' counts once the list is read whole and every row as tall as the virtual list counts it, and on
// a narrow screen cards rendered only around the view, the last one reached by scrolling.
import type { Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openSeededPage } from '../support/seededPage';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';


const shop = localBusiness('b-long-list', 'Long list');
const PRODUCTS = 300;
const T = '2026-01-01T00:00:00.000Z';
// Three kinds of names whose Russian order differs from the byte order; every tenth product archived.
const nameOf = (i: number) => `${['товар', 'Product', 'Ёлка'][i % 3]} ${i}`;
const isActive = (i: number) => i % 10 !== 0;
const seed = [
  {
    sql: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ${PRODUCTS - 1})
          INSERT INTO products (id, business_id, name, sku, sale_price, is_active, created_at, updated_at)
          SELECT 'p' || i, ?, CASE i % 3 WHEN 0 THEN 'товар ' WHEN 1 THEN 'Product ' ELSE 'Ёлка ' END || i, 'SKU-' || i, i,
                 CASE WHEN i % 10 = 0 THEN 0 ELSE 1 END, ?, ? FROM n`,
    values: [shop.id, T, T],
  },
];
const collator = new Intl.Collator('ru');
const activeNames = Array.from({ length: PRODUCTS }, (_, i) => i)
  .filter(isActive)
  .map(nameOf)
  .sort(collator.compare);

const chromium = chromiumOnSource();
let close: (() => Promise<void>) | undefined;
afterEach(async () => {
  await close?.();
  close = undefined;
});

async function openList(viewport: { width: number; height: number }): Promise<{ page: Page; errors: string[] }> {
  const context = await newDevice(chromium.browser, viewport);
  close = () => context.close();
  await storeBeforeStart(context, storedBusinessEntries(shop), 'velmar-business');
  await exposeModuleLoader(context);
  return openSeededPage(context, chromium.url, seed, '/products');
}

describe('a long products list', () => {
  it('shows the active products in Russian name order and the counts over the whole list', async () => {
    const { page, errors } = await openList({ width: 1280, height: 900 });
    const counts = page.locator('button[aria-pressed] span.tabular-nums');
    await expect.poll(() => counts.allInnerTexts(), { timeout: 60_000 }).toEqual(['300', '270', '30', '0', '300']);
    const names = await page.locator('tbody tr p.font-medium').allInnerTexts();
    expect(names.slice(0, 8)).toEqual(activeNames.slice(0, 8));
    expect(await page.locator('tbody tr p.font-medium').count()).toBeLessThan(40);
    // The virtual table places its rows by the height it gives them; a row its content makes taller shifts the rest.
    const heights = await page.locator('tbody tr[style]').evaluateAll((rows) =>
      rows.map((row) => ({ set: (row as HTMLElement).style.height, drawn: `${(row as HTMLElement).offsetHeight}px` })),
    );
    expect(heights.length).toBeGreaterThan(5);
    for (const height of heights) expect(height.drawn).toBe(height.set);
    await shootThemes(page, screenshotDir('catalogue'), 'long-list');
    await expectNothingCut(page, `long list at ${page.viewportSize()?.width} px`);
    expect(errors).toEqual([]);
  });

  it('renders only the cards around the view on a narrow screen and reaches the last card by scrolling', async () => {
    const { page, errors } = await openList({ width: 390, height: 844 });
    const grid = page.locator('[data-virtual]');
    await grid.waitFor({ timeout: 60_000 });
    const cards = page.getByTestId('product-card');
    await expect.poll(() => cards.first().innerText()).toContain(activeNames[0]);
    expect(await cards.count()).toBeLessThan(20);
    await expect
      .poll(
        async () => {
          await grid.evaluate((element) => element.scrollTo(0, element.scrollHeight));
          return cards.last().innerText();
        },
        { timeout: 30_000 },
      )
      .toContain(activeNames.at(-1)!);
    expect(await cards.count()).toBeLessThan(20);
    await shootThemes(page, screenshotDir('catalogue'), 'long-list');
    await expectNothingCut(page, `long list at ${page.viewportSize()?.width} px`);
    expect(errors).toEqual([]);
  });
});
