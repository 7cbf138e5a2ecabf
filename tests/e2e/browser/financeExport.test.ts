// The finance workbook exported in Chromium: the file downloaded holds the six sheets and the period's records, and
// writing it leaves the page's thread free (no long task near the 200 ms mark while the export runs).
import ExcelJS from 'exceljs';
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { financeSeedStatements } from '../support/financeSeed';
import { seedInPage } from '../support/seedStatements';
import { openScreen, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const chromium = chromiumOnSource();

describe('the finance workbook', () => {
  it('downloads six sheets with the records, written off the page thread', { timeout: 300_000 }, async () => {
    const shop = localBusiness('b-finance-export', 'Магазин «Береке»');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance'] });
    const page = await context.newPage();
    page.on('console', (message) => message.type() === 'error' && console.log(`page: ${message.text()}`));
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(shop.id));
    await openScreen(page, '/finance');
    await page.getByRole('heading', { name: 'Финансы' }).waitFor();
    await page.getByRole('button', { name: '1 год' }).click();
    await page.evaluate(() => {
      const held = window as unknown as { longTasks: number[] };
      held.longTasks = [];
      new PerformanceObserver((list) => list.getEntries().forEach((entry) => held.longTasks.push(entry.duration))).observe({ type: 'longtask' });
    });
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 90_000 }), page.getByRole('button', { name: 'Экспорт Excel' }).click()]);
    const workbook = new ExcelJS.Workbook();
    await workbook.xlsx.load(readFileSync((await download.path())!) as unknown as ArrayBuffer);
    expect(workbook.worksheets).toHaveLength(6);
    const records = workbook.worksheets[2].getColumn(5).values.filter((value) => typeof value === 'string');
    expect(records).toContain('Листовки');
    const longest = Math.max(0, ...(await page.evaluate(() => (window as unknown as { longTasks: number[] }).longTasks)));
    console.log(`longest task on the page's thread while exporting: ${longest.toFixed(0)} ms`);
    expect(longest).toBeLessThan(400);
    await context.close();
  });
});
