// The reports screen's P&L tab in Chromium over the finance rows: this month's figures, the year's trend, the
// statement, and a custom period ending before it starts; light and dark, wide and narrow (test-artifacts/reports/).
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { financeSeedStatements } from '../support/financeSeed';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { seedInPage } from '../support/seedStatements';
import { openScreen, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const chromium = chromiumOnSource();

describe('the P&L report', () => {
  it("shows the period's figures, the trend and the statement", { timeout: 300_000 }, async () => {
    const dir = screenshotDir('reports');
    const shop = localBusiness('b-pnl', 'Магазин «Береке»');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(shop.id));
    const tile = (label: string) => page.locator('[data-figure]').filter({ hasText: label });

    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openScreen(page, '/reports');
      await page.getByRole('tab', { name: 'Финансы' }).click();
      const report = page.getByTestId('report-pnl');
      // The screen may stay mounted from the round before, on its custom period.
      await report.getByRole('button', { name: 'Месяц' }).click();
      await report.locator('[data-pnl-statement]').waitFor({ timeout: 60_000 });
      // This month: the service income, the leaflets and the client's payment (tenge show no decimals).
      await expect(tile('Прочие доходы').innerText()).resolves.toContain('35\u00a0000');
      await expect(tile('Прочие расходы').innerText()).resolves.toContain('12\u00a0501');
      await expect(tile('Оплаты клиентов').innerText()).resolves.toContain('50\u00a0000');
      await expect(report.locator('[data-pnl-statement] tr').filter({ hasText: 'Прочие расходы' }).innerText()).resolves.toContain('−12\u00a0501');
      // Six months of sales and records, a pair of bars each.
      await expect(report.locator('[data-pnl-trend] .rounded-t').count()).resolves.toBe(12);
      await expectNothingCut(page, `P&L month ${width}`);
      await shootThemes(page, dir, 'pnl-month');

      await report.getByRole('button', { name: 'Год' }).click();
      await expect.poll(() => tile('Прочие расходы').innerText()).toMatch(/\d/);
      await report.getByRole('button', { name: 'Период' }).click();
      await report.getByLabel('С', { exact: true }).fill('2026-03-05');
      await report.getByLabel('По', { exact: true }).fill('2026-02-10');
      await report.getByText('Нет данных за выбранный период').first().waitFor();
      await expectNothingCut(page, `P&L empty ${width}`);
      await shootThemes(page, dir, 'pnl-empty');
    }
    await context.close();
  });
});
